/*
 * Draws numbers from the system's random device until a seed is set, then from one shared
 * generator that repeats its sequence for the same seed.
 */
#include "platform/system_random.h"

#include <optional>
#include <random>

namespace ys {
namespace {

std::optional<std::mt19937> seeded;

} // namespace

std::uint32_t SystemRandom::next() {
    if (seeded) {
        return static_cast<std::uint32_t>((*seeded)());
    }
    std::random_device device;
    return device();
}

void SystemRandom::useSystem() {
    seeded.reset();
}

void SystemRandom::useSeeded(std::int64_t seed) {
    seeded.emplace(static_cast<std::mt19937::result_type>(seed));
}

} // namespace ys
