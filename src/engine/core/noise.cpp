#include "engine/core/noise.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

namespace ys {

float perlinNoise(float x, float y) {
    // Gradient noise is flat on whole coordinates, which callers like to pass; the offset moves them off that lattice.
    const glm::vec2 point{x + 0.37f, y + 0.61f};
    return std::clamp(0.5f + 0.5f * glm::perlin(point), 0.0f, 1.0f);
}

} // namespace ys
