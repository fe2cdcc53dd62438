#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace ys {

/// A PCG32 generator. The algorithm is fixed for good: seeded level orders and leagues depend on its sequence.
/// Game rules draw from `Random`; decoration that must not disturb that sequence keeps a generator of its own.
class RandomGenerator {
public:
    explicit RandomGenerator(std::int64_t seed = 1);

    std::uint32_t next();
    /// In [0, 1], both ends included.
    float value();
    /// In [min, max): the top is excluded. Gives `min` when the two are equal; reversed bounds give (max, min].
    int range(int min, int max);
    /// In [min, max]: the top is included.
    float range(float min, float max);
    glm::vec2 insideUnitCircle();
    glm::vec3 insideUnitSphere();
    glm::vec3 onUnitSphere();

    bool operator==(const RandomGenerator&) const = default;

private:
    std::uint64_t _state = 0;
};

/// The game's one shared random sequence.
class Random {
public:
    using State = RandomGenerator;

    static void seed(std::int64_t seed) { generator() = RandomGenerator(seed); }
    static State state() { return generator(); }
    static void setState(const State& state) { generator() = state; }

    static float value() { return generator().value(); }
    /// The top is excluded.
    static int range(int min, int max) { return generator().range(min, max); }
    /// The top is included.
    static float range(float min, float max) { return generator().range(min, max); }
    static glm::vec2 insideUnitCircle() { return generator().insideUnitCircle(); }
    static glm::vec3 insideUnitSphere() { return generator().insideUnitSphere(); }
    static glm::vec3 onUnitSphere() { return generator().onUnitSphere(); }

    /// A uniformly chosen element. Throws when there is none.
    template <class List>
    static decltype(auto) pick(List& list) {
        if (std::empty(list)) {
            throw std::out_of_range("Random::pick: the list is empty");
        }
        return list[range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    static void shuffle(List& list) {
        using std::swap;
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            swap(list[last], list[range(0, last + 1)]);
        }
    }

private:
    static RandomGenerator& generator();
};

} // namespace ys
