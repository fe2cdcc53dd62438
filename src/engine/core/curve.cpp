/*
 * Evaluates numbers and colours over time and converts both to and from JSON. A curve made from
 * points or JSON gets its slopes at that moment, so evaluate() only has to find the two
 * neighbouring keys and blend them. That search is a bisection and relies on keys in order of
 * time: reading JSON checks the order, while code that passes keys or points must see to it.
 */
#include "engine/core/curve.h"

#include "engine/content/field_types.h"

#include <algorithm>

namespace ys {
namespace {

// Keys at the same time form a step, whose slope counts as 0 to avoid a division by zero.
float slopeBetween(const Curve::Key& a, const Curve::Key& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

void setSlopes(std::vector<Curve::Key>& keys, bool smooth) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The first key has no slope before it and the last none after it; the 0 used instead
        // makes `blended` 0, which levels both ends of a smooth curve.
        const float in = i > 0 ? slopeBetween(keys[i - 1], keys[i]) : 0;
        const float out = i + 1 < keys.size() ? slopeBetween(keys[i], keys[i + 1]) : 0;
        // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. Slopes of opposite sign give 0, so a peak stays at
        // its key.
        const float blended = in * out > 0 ? 2 * in * out / (in + out) : 0; // the harmonic mean cannot overshoot
        keys[i].slopeIn = smooth ? blended : in;
        keys[i].slopeOut = smooth ? blended : out;
    }
}

Curve through(std::initializer_list<Vec2> points, bool smooth) {
    std::vector<Curve::Key> keys;
    for (const Vec2& point : points) keys.push_back({point.x, point.y});
    setSlopes(keys, smooth);
    return Curve(std::move(keys));
}

// Three entries lie at 0, 0.5 and 1; a single one lies at 0.
float evenTime(int index, int count) {
    return count > 1 ? float(index) / float(count - 1) : 0;
}

template <class Key>
void checkOrder(const std::vector<Key>& keys, const Reader& reader) {
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) reader.fail("the keys must be in order of time");
}

std::vector<Curve::Key> readKeys(const Reader& list, bool smooth) {
    std::vector<Curve::Key> keys;
    for (int i = 0; i < list.size(); ++i) {
        const Reader key = list[i];
        if (key.isNumber())
            keys.push_back({evenTime(i, list.size()), key.asFloat()});
        else if (key.size() >= 2 && key.size() <= 4)
            keys.push_back({key[0].asFloat(), key[1].asFloat()});
        else
            key.fail("expected a time, a value and at most two slopes");
    }
    checkOrder(keys, list);
    setSlopes(keys, smooth);
    // Slopes that are written out replace the computed ones, so this must follow setSlopes. With
    // three numbers, key[2] is also the last and serves both sides.
    for (int i = 0; i < list.size(); ++i) {
        if (const Reader key = list[i]; key.isArray() && key.size() > 2) {
            keys[i].slopeIn = key[2].asFloat();
            keys[i].slopeOut = key[key.size() - 1].asFloat();
        }
    }
    return keys;
}

} // namespace

Curve Curve::linear(std::initializer_list<Vec2> points) {
    return through(points, false);
}
Curve Curve::smooth(std::initializer_list<Vec2> points) {
    return through(points, true);
}

float Curve::evaluate(float time) const {
    if (empty()) return 0;
    // Finds the first key later than `time`. Hence `span` is above 0, and at a step the later key
    // counts.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    const Key& last = next[-1];
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float rise = next->value - last.value;
    // A cubic Hermite curve, written as a straight line plus a bend that vanishes when both slopes
    // match the line. From (0, 0) to (1, 1) with level ends, t = 0.25 gives a bend of -0.5 and the
    // value 0.25 + 0.1875 * -0.5 = 0.15625.
    const float bend = (1 - t) * (last.slopeOut * span - rise) - t * (next->slopeIn * span - rise);
    return last.value + t * rise + t * (1 - t) * bend;
}

void Curve::read(const Reader& reader) {
    if (reader.isNull())
        _keys.clear();
    else if (reader.isNumber())
        *this = constant(reader.asFloat());
    else if (reader.isObject())
        _keys = readKeys(reader["smooth"], true);
    else
        _keys = readKeys(reader, false);
}

// Writes all four numbers, so that read() takes the slopes as they are, smooth or not.
void Curve::write(Writer writer) const {
    writer.setArray();
    for (const Key& key : _keys) writeValue(writer.append(), Vec4(key.time, key.value, key.slopeIn, key.slopeOut));
}

Color Gradient::evaluate(float time) const {
    if (empty()) return {};
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().color;
    if (next == _keys.end()) return _keys.back().color;
    return lerp(next[-1].color, next->color, inverseLerp(next[-1].time, next->time, time));
}

void Gradient::read(const Reader& reader) {
    _keys.clear();
    if (reader.isNull()) return;
    // A list that begins with a number is one colour, not a list of keys.
    if (reader.isText() || (reader.size() > 0 && reader[0].isNumber())) {
        _keys.push_back({0, readAs<Color>(reader)});
        return;
    }
    for (int i = 0; i < reader.size(); ++i) {
        if (const Reader key = reader[i]; key.isArray() && key.size() == 2)
            _keys.push_back({key[0].asFloat(), readAs<Color>(key[1])});
        else
            _keys.push_back({evenTime(i, reader.size()), readAs<Color>(key)});
    }
    checkOrder(_keys, reader);
}

void Gradient::write(Writer writer) const {
    writer.setArray();
    for (const Key& key : _keys) {
        Writer pair = writer.append();
        pair.append().set(key.time);
        writeValue(pair.append(), key.color);
    }
}

} // namespace ys
