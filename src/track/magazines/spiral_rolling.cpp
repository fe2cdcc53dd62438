/*
 * Turns a rolled length into a line of points, a shrinking spiral for the wound part and a
 * straight run along +z for the rest, and reads positions off such a line.
 */
#include "track/magazines/spiral_rolling.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(SpiralRolling);

void SpiralRolling::fields(Fields& f) {
    f("_resolution", _resolution)("_distance", _distance)("_radius", _radius);
}

std::vector<Vec3> SpiralRolling::GetSpiralPointsByDistance(float rolled) const {
    rolled = clamp(rolled, 0.f, _distance);
    const float radius = rolled * _radius;
    std::vector<Vec3> points;
    for (int i = 0; i < _resolution; ++i) {
        const float along = float(i) / float(_resolution) * _distance; // on the spiral, also the angle in radians
        if (along >= rolled) {
            points.emplace_back(0, 0, along);
            continue;
        }
        // The reach shrinks towards the centre. With a distance of 10, 5 rolled and a _radius of
        // 0.1, it is 0.5 at along 0 and 0.3 at along 4.
        const float reach = (1 - along / _distance) * radius;
        const float centerZ = rolled - 1 / float(_resolution);
        // Inserting at the front puts the innermost point first and leaves along 0, which touches
        // the ground at y 0, next to the flat part.
        points.insert(points.begin(), {0, radius - std::cos(along) * reach, centerZ - std::sin(along) * reach});
    }
    return points;
}

Vec3 SpiralRolling::CalculatePoint(std::span<const Vec3> points, float t) {
    if (points.size() < 2) return points.empty() ? Vec3() : points.front();
    const int segments = int(points.size()) - 1;
    // The upper clamp keeps index + 1 valid at t = 1: five points give index 3 and a remainder of
    // 1, the last point.
    const int index = clamp(floorToInt(float(segments) * t), 0, segments - 1);
    return lerp(points[index], points[index + 1], float(segments) * t - float(index));
}

} // namespace ys
