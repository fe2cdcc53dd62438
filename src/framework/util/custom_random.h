#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace ys {

/// A scope of seeded draws: the same seed gives the same values, and afterwards the game's random sequence goes on as
/// if nothing had been drawn. `const auto scope = CustomRandom::Init(seed);`
class [[nodiscard]] CustomRandom {
public:
    explicit CustomRandom(int seed) : _oldState(Random::state()), _seed(seed) { Random::seed(seed); }
    ~CustomRandom() { Random::setState(_oldState); }
    CustomRandom(const CustomRandom&) = delete;
    CustomRandom& operator=(const CustomRandom&) = delete;

    static CustomRandom Init(int seed) { return CustomRandom(seed); }
    int Seed() const { return _seed; }

private:
    Random::State _oldState;
    int _seed;
};

// Both ends are included.
inline float randomBetweenXY(Vec2 range) {
    return Random::range(range.x, range.y);
}
inline int randomBetweenXYInt(Vec2 range) {
    return Random::range(toInt(range.x), toInt(std::trunc(range.y) + 1.0));
}

/// Throws when the list is empty.
template <class List>
decltype(auto) getRandomElement(List& list) {
    return Random::pick(list);
}

} // namespace ys
