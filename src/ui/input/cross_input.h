#pragma once

#include "engine/core/math.h"

namespace ys {

/// The first touch, asked about as if it were a mouse. In any frame it is at most one of down, held and up.
namespace CrossInput {

bool GetMouseButtonDown();
/// Not in the frame in which the touch began.
bool GetMouseButton();
bool GetMouseButtonUp();
/// In screen units; zero without a touch.
Vec3 mousePosition();
/// False without a touch.
bool IsPointerOverUI();
bool hasAnyInput();

} // namespace CrossInput

} // namespace ys
