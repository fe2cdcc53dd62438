#pragma once

#include "engine/scene/component.h"

#include <span>

namespace ys {

/// The line of a row along +z that is being rolled up from its near end, like a carpet.
class SpiralRolling : public Component {
public:
    void fields(Fields& f) override;

    /// The length of the row.
    float Distance() const { return _distance; }
    /// The length that is rolled up at the share `t`.
    float GetSpiralDistance(float t) const { return clamp01(t) * _distance; }
    std::vector<Vec3> GetSpiralPoints(float t) const { return GetSpiralPointsByDistance(GetSpiralDistance(t)); }
    /// From the innermost point outwards, and on along the flat part.
    std::vector<Vec3> GetSpiralPointsByDistance(float rolled) const;
    /// The point at the share `t` of a line of at least two points.
    static Vec3 CalculatePoint(std::span<const Vec3> points, float t);

private:
    int _resolution = 0; // points of a line
    float _distance = 0;
    float _radius = 0; // for each unit that is rolled up
};

} // namespace ys
