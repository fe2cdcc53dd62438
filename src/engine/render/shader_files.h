#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ys {

/// The shader of materials that cover the whole picture; their renderer has no mesh.
inline constexpr std::string_view screenEffectShader = "screen_effect";

/// A file of assets/shaders/ with its `#include "file"` lines expanded. Throws ContentError.
std::string shaderSource(std::string_view file);
/// The files of assets/shaders/surfaces/, without their ending.
const std::vector<std::string>& surfaceShaders();
bool isMaterialShader(std::string_view name);

} // namespace ys
