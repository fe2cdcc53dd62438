#pragma once

#include "engine/animation/animator.h"

namespace ys {

/// Drives an animator, which runs only while this component is enabled. States and parameters go by name or hash.
class AnimatorComponent : public Component {
public:
    void fields(Fields& f) override;

    /// A state that is playing already goes on.
    void playAnimation(AnimatorId state);
    /// The fade's length is a share of the current clip's.
    void playBlendingAnimation(AnimatorId state, float normalizedTransitionDuration, float normalizedTimeOffset = 0);
    void pauseAnimation() { _animator->setEnabled(false); }
    void resumeAnimation() { _animator->setEnabled(true); }
    /// Plays the last state again from its start.
    void resetAnimation();
    /// Rests at the start of the last state.
    void stopAnimation();

    void changeSpeedMultiplier(float value) { changeParameter("speedMultiplier", value); }
    void changeOffset(float value) { changeParameter("cycleOffset", value); }
    /// Also for whole numbers and flags.
    void changeParameter(AnimatorId parameter, float value);
    /// Takes back the trigger that was set before.
    void setTrigger(AnimatorId trigger);
    void setBool(AnimatorId stateName, bool value) { _animator->setBool(stateName, value); }

    Handle<Animator> animator() const { return _animator; }
    void setAnimator(Handle<Animator> animator) { _animator = animator; }

private:
    void onEnable() override;
    void onDisable() override;
    void noteIfInactive() const;

    Handle<Animator> _animator;
    std::optional<AnimatorId> _currentAnimationHash;
    std::optional<AnimatorId> _previousTriggerHash;
};

} // namespace ys
