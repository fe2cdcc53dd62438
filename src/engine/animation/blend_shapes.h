#pragma once

#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace ys {

/// Poses of the parts below it that code dials in by number. Each shape is a clip: weight 0 is its start and 100 its
/// end, and the shapes add up.
class BlendShapes : public Component {
public:
    void fields(Fields& f) override;

    int count() const { return int(_shapes.size()); }
    float weight(int shape) const;
    /// Takes effect at once. Throws when there is no such shape.
    void setWeight(int shape, float weight);

private:
    std::vector<AnimationClip> _shapes;
    std::vector<float> _weights;
    Rig _rig;
};

} // namespace ys
