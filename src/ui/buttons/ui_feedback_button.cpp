/*
 * Gives a plain button its feedback: each click plays the effects that are switched on and then
 * fires this component's own onClick, which hosts listen to.
 */
#include "ui/buttons/ui_feedback_button.h"

#include "engine/canvas/button.h"
#include "engine/content/fields.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/haptics/haptic_manager.h"

namespace ys {

REGISTER(UIFeedbackButton);

void UIFeedbackButton::fields(Fields& f) {
    f("_customButton", _customButton)("_enableSound", _enableSound)("_audioFX", _audioFX);
    f("_enableAnimation", _enableAnimation)("_customAnimationTarget", _customAnimationTarget);
    f("_animationPower", _animationPower)("_animationDuration", _animationDuration)("_enableHaptic", _enableHaptic);
}

RectTransform& UIFeedbackButton::rectTransform() const {
    return RectTransform::of(object());
}

void UIFeedbackButton::onAwake() {
    _button = _customButton ? _customButton : getComponent<Button>();
}

void UIFeedbackButton::onEnable() {
    _button->onClick.add(this, &UIFeedbackButton::click);
    setActive(true);
}

void UIFeedbackButton::onDisable() {
    if (_button) _button->onClick.removeAll(this);
    setActive(false);
    _tweener.rewindAndKill();
}

void UIFeedbackButton::click() {
    // Rewinding puts the scale back first. Without it, a click during a punch would start the next
    // one from a stretched size.
    _tweener.rewindAndKill();
    if (_enableAnimation) {
        SceneObject& target = _customAnimationTarget ? *_customAnimationTarget : object();
        _tweener = punchScale(target, Vec3(_animationPower), _animationDuration);
    }
    if (_enableHaptic) HapticManager::Feedback(HapticFeedbackType::FeedbackHeavy);
    if (_enableSound) AudioPlayer::PlaySFX(_audioFX);
    // Comes last, so that a handler which disables this object finds the punch already stored in
    // _tweener, and onDisable can rewind it.
    onClick();
}

} // namespace ys
