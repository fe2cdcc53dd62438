/*
 * Turns control points into samples with position, rotation and running distance, then answers
 * queries by distance. New points have no effect on the samples until rebuild() has run, which
 * also signals rebuilt to whoever builds on the path.
 */
#include "engine/animation/spline.h"

#include "engine/content/fields.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace ys {
namespace {

constexpr int kCurveSteps = 8; // corners between two points of a smooth path

std::vector<Vec3> rounded(const std::vector<Vec3>& points) {
    const int last = int(points.size()) - 1;
    // The first and last points stand in for the missing neighbours at the ends. The list must not
    // be empty.
    const auto at = [&](int index) { return points[clamp(index, 0, last)]; };
    std::vector<Vec3> corners;
    for (int i = 0; i < last; ++i)
        for (int step = 0; step < kCurveSteps; ++step)
            corners.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), float(step) / kCurveSteps));
    // The steps stop at 7/8 of each stretch, so the end point is added here: 3 points give 17
    // corners.
    corners.push_back(points.back());
    return corners;
}

} // namespace

REGISTER(Spline);

void Spline::fields(Fields& f) {
    f("points", _points)("smooth", _smooth);
}

void Spline::setWorldPoints(const std::vector<Vec3>& points) {
    _points = points;
    for (Vec3& point : _points) point = object().toLocal(point);
}

void Spline::rebuild() {
    const std::vector<Vec3> corners = _smooth && _points.size() > 2 ? rounded(_points) : _points;
    _samples.clear();
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 in = corners[i] - corners[i > 0 ? i - 1 : i];
        const Vec3 out = corners[std::min(i + 1, corners.size() - 1)] - corners[i];
        // The sum of both unit directions faces halfway through the bend. length() still gives the
        // previous sample's distance here, so stretches of 3 and 4 yield 0, 3 and 7.
        _samples.push_back({corners[i], lookRotation(normalized(in) + normalized(out)), length() + glm::length(in)});
    }
    rebuilt();
}

Spline::Sample Spline::sampleAt(float distance) const {
    if (_samples.empty()) return {};
    const auto next = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
    if (next == _samples.begin()) return *next;
    const Sample& last = next[-1];
    if (next == _samples.end()) return last;
    // upper_bound ensures last.distance <= distance < next->distance, so the span is never 0, even
    // with coinciding corners. Between 3 and 7, distance 5 gives 0.5.
    const float t = inverseLerp(last.distance, next->distance, distance);
    return {lerp(last.position, next->position, t), lerp(last.rotation, next->rotation, t), distance};
}

} // namespace ys
