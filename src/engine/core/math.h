#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace ys {

// Axes: +x right, +y up, +z forward. Angles are degrees. Vectors start as zero, rotations and matrices as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
} // namespace Axis

inline constexpr float pi = 3.14159265358979f;

/// Red, green, blue and opacity from 0 to 1, as they appear on screen.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color rgb(unsigned hex) {
        return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, 1};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// A rectangle from its lowest corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min, max;

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return size() * 0.5f; }
    bool contains(Vec3 p) const { return glm::clamp(p, min, max) == p; }
    /// The smallest such box that holds this one after `matrix`.
    Bounds transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::forward;
};

/// Cuts towards zero. Defined for every input: NaN gives 0, and whatever does not fit gives the nearest limit.
int toInt(double value);
long long toInt64(double value);
/// Halves go to the even neighbour.
inline float roundEven(float value) {
    return std::nearbyint(value);
}
inline int roundToInt(float value) {
    return toInt(roundEven(value));
}
inline int floorToInt(float value) {
    return toInt(std::floor(value));
}
inline int ceilToInt(float value) {
    return toInt(std::ceil(value));
}

/// Unlike std::clamp, defined when `low` exceeds `high`: the lower limit is tested first.
template <class T>
constexpr T clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float clamp01(float value) {
    return clamp(value, 0.f, 1.f);
}

template <class T>
T lerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color lerpUnclamped(const Color& from, const Color& to, float t);
/// `t` is limited to 0..1.
inline float lerp(float from, float to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}
inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}
inline Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}
inline Color lerp(Color from, Color to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}
/// Along the shortest arc; `t` is limited to 0..1.
Quat lerp(const Quat& from, const Quat& to, float t);
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float inverseLerp(float from, float to, float value);

float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
/// Wraps into 0..length.
float repeat(float value, float length);
bool approximately(float a, float b);
/// Length 1, or zero for a vector too short to have a direction.
Vec2 normalized(Vec2 v);
Vec3 normalized(Vec3 v);

/// Turns about z, then x, then y.
Quat euler(Vec3 degrees);
inline Quat euler(float x, float y, float z) {
    return euler({x, y, z});
}
/// The inverse of euler(); each angle from 0 to 360.
Vec3 eulerOf(const Quat& rotation);
Quat angleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`; no turn for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = Axis::up);
float angleBetween(const Quat& a, const Quat& b);
float angleBetween(Vec3 a, Vec3 b);
Mat4 composeMatrix(Vec3 position, const Quat& rotation, Vec3 scale);

} // namespace ys
