#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ys {

/// The id that the player preference `key` keeps, made on the first launch from the clock and `salt`. It draws nothing
/// from the game's random sequence.
std::string installId(std::string_view key, std::int64_t salt);

} // namespace ys
