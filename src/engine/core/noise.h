#pragma once

namespace ys {

/// Smooth two-dimensional gradient noise in [0, 1], with features about one unit wide.
float perlinNoise(float x, float y);

} // namespace ys
