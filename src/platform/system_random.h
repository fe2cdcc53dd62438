#pragma once

#include <cstdint>

namespace ys {

/// Numbers that nobody can guess from the time or share with another device, for ids: the system's random source. A
/// scripted launch draws them from its seed instead, so that its ids repeat.
class SystemRandom {
public:
    static std::uint32_t next();

    static void useSystem();
    static void useSeeded(std::int64_t seed);
};

} // namespace ys
