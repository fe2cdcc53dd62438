/*
 * Conversion, interpolation, stepping and rotation helpers built on glm; they keep no state. Both
 * integer conversions share one saturating template, and both normalisations share one that gives
 * zero instead of dividing by a tiny length, a result that angleAxis and lookRotation test for.
 * Stepping a rotation measures the angle first and passes the fraction to the clamped lerp.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <limits>

namespace ys {
namespace {

// The tests come before the cast because converting a double that does not fit is undefined. For
// long long the upper limit rounds up to 2^63 as a double, so the test has to be >= and not >.
template <class Integer>
Integer saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value >= double(Limits::max())) return Limits::max();
    if (value <= double(Limits::min())) return Limits::min();
    return Integer(value);
}

template <class Vector>
Vector unitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector(0);
}

} // namespace

// Moves the centre, then sums the absolute matrix columns weighted by the half sizes, which spares
// visiting eight corners. Half sizes (1, 2, 3) turned 90 degrees about z reach (2, 1, 3). The w
// component is dropped, so the matrix must be affine.
Bounds Bounds::transformed(const Mat4& matrix) const {
    const Vec3 middle(matrix * Vec4(center(), 1));
    const Vec3 half = extents();
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {middle - reach, middle + reach};
}

int toInt(double value) {
    return saturate<int>(value);
}

long long toInt64(double value) {
    return saturate<long long>(value);
}

Color lerpUnclamped(const Color& from, const Color& to, float t) {
    return {lerpUnclamped(from.r, to.r, t), lerpUnclamped(from.g, to.g, t), lerpUnclamped(from.b, to.b, t),
            lerpUnclamped(from.a, to.a, t)};
}

Quat lerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

// The test for zero distance matters when maxStep is negative, which moves away from `to`: without
// it, equal points would divide by zero.
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    return angle <= maxDegrees || angle == 0 ? to : lerp(from, to, maxDegrees / angle);
}

// The floor wraps negatives upwards: -1 with length 3 gives -1 + 3 = 2. Rounding can yield
// `length` itself for a tiny negative value.
float repeat(float value, float length) {
    return length > 0 ? clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

// The tolerance is a millionth of the larger magnitude, so next to 0 it all but vanishes: 1e-20
// and 0 count as different.
bool approximately(float a, float b) {
    return std::abs(b - a) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

Vec2 normalized(Vec2 v) {
    return unitOrZero(v);
}

Vec3 normalized(Vec3 v) {
    return unitOrZero(v);
}

Quat euler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, Axis::up) * glm::angleAxis(angle.x, Axis::right) *
           glm::angleAxis(angle.z, Axis::forward);
}

Vec3 eulerOf(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The third column is where +z lands; its horizontal length is the cosine of x, which vanishes
    // when looking straight up or down.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 angle(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    // Looking straight up or down, y and z are the same turn: give it all to y.
    if (level < 1e-4f) angle = {angle.x, std::atan2(-m[0].z, m[0].x), 0};
    // Rounding just below zero becomes 0 instead of almost 360, while -90 becomes 270.
    const auto wrap = [](float radians) {
        const float degrees = glm::degrees(radians);
        return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
    };
    return {wrap(angle.x), wrap(angle.y), wrap(angle.z)};
}

Quat angleAxis(float degrees, Vec3 axis) {
    axis = normalized(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), axis);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    forward = normalized(forward);
    if (forward == Vec3(0)) return {};
    Vec3 right = normalized(glm::cross(up, forward));
    if (right == Vec3(0)) right = std::abs(forward.x) < 0.9f ? Axis::right : Axis::forward;
    up = glm::normalize(glm::cross(forward, right));
    return glm::quat_cast(glm::mat3(glm::cross(up, forward), up, forward));
}

float angleBetween(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same turn, so the absolute w keeps the result within 0
    // to 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float angleBetween(Vec3 a, Vec3 b) {
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Mat4 composeMatrix(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace ys
