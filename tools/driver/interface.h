#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ys {

/// The point to tap for the topmost control within reach that shows exactly this text, or whose path ends with these
/// names ("Close", "Settings/Close"; "(Clone)" need not be written).
std::optional<Vec2> findButton(std::string_view pathOrText);

/// The texts on screen, without markup.
std::vector<std::string> screenTexts();

} // namespace ys
