#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace ys {

/// A path through points given in its object's space, measured by distance along it.
class Spline : public Component {
public:
    struct Sample {
        Vec3 position;
        Quat rotation; // +z runs along the path
        float distance = 0;
    };

    void fields(Fields& f) override;

    const std::vector<Vec3>& points() const { return _points; }
    /// Takes effect with rebuild().
    void setWorldPoints(const std::vector<Vec3>& points);
    void rebuild();

    /// In its object's space, as are the samples.
    float length() const { return _samples.empty() ? 0 : _samples.back().distance; }
    Sample sampleAt(float distance) const;
    /// The corners of the path; a straight stretch has only its two ends.
    const std::vector<Sample>& samples() const { return _samples; }

    Signal<> rebuilt;

private:
    void onLoaded() override { rebuild(); }

    std::vector<Vec3> _points;
    bool _smooth = false;
    std::vector<Sample> _samples;
};

} // namespace ys
