#pragma once

#include <string>
#include <string_view>

namespace ys {

/// The id that the player preference `key` keeps, drawn on the first launch from the system's random source
/// (`SystemRandom`). It draws nothing from the game's random sequence.
std::string installId(std::string_view key);

} // namespace ys
