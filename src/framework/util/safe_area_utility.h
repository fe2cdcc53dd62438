#pragma once

#include "engine/core/math.h"

namespace ys::SafeAreaUtility {

enum class SimDevice { None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

/// For trying a layout against the notches of a phone.
inline SimDevice Sim = SimDevice::None;

/// The part of the screen that nothing covers, in screen units.
Rect GetSafeArea();
/// The same as fractions of the screen.
void GetAnchors(Vec2& anchorMin, Vec2& anchorMax);

} // namespace ys::SafeAreaUtility
