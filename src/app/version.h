#pragma once

#include <string_view>

namespace ys {

/// The game's version, such as "1.0.0".
std::string_view applicationVersion();

} // namespace ys
