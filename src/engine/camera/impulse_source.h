#pragma once

#include "engine/scene/component.h"

namespace ys {

/// The strength and course of one camera shake. Times are seconds of game time.
struct ImpulseDefinition {
    float amplitudeGain = 1;
    float frequencyGain = 1;
    float attackTime = 0;
    float sustainTime = 0.1f;
    float decayTime = 0.35f;

    float duration() const { return attackTime + sustainTime + decayTime; }
};

/// Shakes the view of every CameraBrain.
class ImpulseSource : public Component {
public:
    void fields(Fields& f) override;

    /// Later changes of the definition do not reach this impulse.
    void generateImpulse() const;
    /// The sum of the running impulses: an offset in the camera's own space.
    static Vec3 currentShake();

    ImpulseDefinition definition;
};

} // namespace ys
