/*
 * Plays, blends, restarts and stops the states of one animator, and switches that animator on and
 * off with this component. The play methods note the state they start, and resetAnimation and
 * stopAnimation work on that note. Enabling and disabling tolerate an empty _animator, but the
 * other calls that use it need it set.
 */
#include "framework/util/animator_component.h"

#include "engine/content/fields.h"
#include "platform/log.h"

namespace ys {

REGISTER(AnimatorComponent);

void AnimatorComponent::fields(Fields& f) {
    f("_animator", _animator);
}

void AnimatorComponent::onEnable() {
    if (_animator) resumeAnimation();
}

void AnimatorComponent::onDisable() {
    if (_animator) pauseAnimation();
}

void AnimatorComponent::playAnimation(AnimatorId state) {
    resumeAnimation();
    _currentAnimationHash = state;
    _animator->play(state);
}

void AnimatorComponent::playBlendingAnimation(AnimatorId state, float normalizedTransitionDuration,
                                              float normalizedTimeOffset) {
    resumeAnimation();
    _currentAnimationHash = state;
    // The share is scaled by the clip's length: 0.25 of a clip of length 2 fades over 0.5.
    _animator->crossFade(state, normalizedTransitionDuration * _animator->clipLength(), normalizedTimeOffset);
}

void AnimatorComponent::resetAnimation() {
    noteIfInactive();
    resumeAnimation();
    // The explicit 0 restarts a state that is already playing. Nothing is restarted before a first
    // play.
    if (_currentAnimationHash) _animator->play(*_currentAnimationHash, 0.f);
}

void AnimatorComponent::stopAnimation() {
    resetAnimation();
    // The pose is taken while the animator is still enabled; the pause then holds it.
    _animator->pose();
    pauseAnimation();
}

void AnimatorComponent::changeParameter(AnimatorId parameter, float value) {
    noteIfInactive();
    _animator->setFloat(parameter, value);
}

void AnimatorComponent::setTrigger(AnimatorId trigger) {
    // Reset before set, so that firing the same trigger twice leaves it set.
    if (_previousTriggerHash) _animator->resetTrigger(*_previousTriggerHash);
    _previousTriggerHash = trigger;
    _animator->setTrigger(trigger);
}

void AnimatorComponent::noteIfInactive() const {
    if (!_animator->object().activeInHierarchy())
        Log::info("[AnimatorComponent] {} is not active in the hierarchy.", _animator->object().name());
}

} // namespace ys
