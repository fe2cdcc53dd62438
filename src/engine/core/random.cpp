/*
 * Draws every random value from one 64-bit state that next() moves on. Floats, ranges and points
 * are all derived from its 32-bit output, so changing how many draws a method makes shifts
 * whatever follows in a seeded sequence. Random forwards to one shared generator, created on first
 * use.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace ys {

RandomGenerator::RandomGenerator(std::int64_t seed) {
    next();
    _state += static_cast<std::uint64_t>(seed);
    next();
}

std::uint32_t RandomGenerator::next() {
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto mixed = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    return std::rotr(mixed, static_cast<int>(old >> 59));
}

float RandomGenerator::value() {
    // A float holds 24 bits exactly; dividing by the largest 24-bit value makes 1 reachable.
    return static_cast<float>(next() >> 8) / 16777215.0f;
}

int RandomGenerator::range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // Scales by multiplying and keeping the high half: a draw of 2^31 with span 10 gives 5. The
    // 64-bit span cannot overflow, even from the lowest int to the highest.
    const auto offset = static_cast<std::int64_t>((next() * static_cast<std::uint64_t>(std::abs(span))) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomGenerator::range(float min, float max) {
    // Rounding could otherwise step just outside the bounds.
    return std::clamp(min + (max - min) * value(), std::min(min, max), std::max(min, max));
}

// Redraws points outside the circle, which keeps the spread even but makes the number of draws
// vary.
glm::vec2 RandomGenerator::insideUnitCircle() {
    while (true) {
        const glm::vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) {
            return p;
        }
    }
}

glm::vec3 RandomGenerator::insideUnitSphere() {
    while (true) {
        const glm::vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) {
            return p;
        }
    }
}

glm::vec3 RandomGenerator::onUnitSphere() {
    while (true) {
        const glm::vec3 p = insideUnitSphere();
        const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        if (length > 0.01f) {
            return p / length;
        }
    }
}

RandomGenerator& Random::generator() {
    static RandomGenerator shared;
    return shared;
}

} // namespace ys
