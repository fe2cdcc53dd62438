#pragma once

#include "engine/core/math.h"

#include <initializer_list>
#include <vector>

namespace ys {

class Reader;
class Writer;

/// A value over time, through keys. Before the first key and after the last it stays level; without keys it is 0.
/// In JSON it is a number (constant), a list of values spread evenly over 0..1, or a list of keys: [time, value],
/// [time, value, slope] or [time, value, slopeIn, slopeOut]. Keys without slopes are joined by straight lines; with
/// {"smooth": [...]} around the list, by a smooth line that never overshoots and starts and ends level.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    /// Keys in order of time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}
    static Curve constant(float value) { return linear({{0, value}}); }
    /// Through (time, value) points.
    static Curve linear(std::initializer_list<Vec2> points);
    static Curve smooth(std::initializer_list<Vec2> points);

    float evaluate(float time) const;
    const std::vector<Key>& keys() const { return _keys; }
    bool empty() const { return _keys.empty(); }
    /// The time of the last key.
    float duration() const { return empty() ? 0 : _keys.back().time; }

    void read(const Reader& reader);
    void write(Writer writer) const;

private:
    std::vector<Key> _keys;
};

/// A colour over time, blended linearly; white without keys.
/// In JSON it is one colour, a list of colours spread evenly over 0..1, or a list of [time, colour].
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    /// Keys in order of time.
    explicit Gradient(std::vector<Key> keys) : _keys(std::move(keys)) {}

    Color evaluate(float time) const;
    const std::vector<Key>& keys() const { return _keys; }
    bool empty() const { return _keys.empty(); }

    void read(const Reader& reader);
    void write(Writer writer) const;

private:
    std::vector<Key> _keys;
};

} // namespace ys
