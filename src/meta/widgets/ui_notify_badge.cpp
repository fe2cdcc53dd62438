/*
 * Waits for the start delay after each showing, then runs a looping hop until the badge is hidden,
 * which undoes what the hop moved.
 */
#include "meta/widgets/ui_notify_badge.h"

#include "engine/content/fields.h"
#include "engine/text/text.h"

namespace ys {

REGISTER(UINotifyBadge);

void UINotifyBadge::fields(Fields& f) {
    f("_textObject", _textObject)("_enableAnimation", _enableAnimation)("_animationInfo", _animationInfo);
    f("_animationStartDelay", _animationStartDelay);
}

const std::string& UINotifyBadge::text() const {
    return _textObject->text();
}

void UINotifyBadge::setText(std::string_view text) {
    _textObject->setText(text);
}

void UINotifyBadge::onAwake() {
    _initialScale = object().localScale();
}

void UINotifyBadge::onEnable() {
    if (!_enableAnimation) return;
    // The last hiding may have cut a hop short and left the scale distorted.
    object().setLocalScale(_initialScale);
    _tween = delayedCall(this, _animationStartDelay, [this] {
        // Noted just before the hop can move the badge. Having a value also tells onDisable that
        // there is a position to restore.
        _restPosition = object().localPosition();
        _pulse = start(JuiceBox::HarmonicScaleAnimation(*this, _animationInfo));
    });
}

void UINotifyBadge::onDisable() {
    // Hidden during the delay, the badge must not start hopping afterwards.
    _tween.kill();
    _pulse.stop();
    if (!_restPosition) return;
    // Hidden in the middle of a hop, it would come back a little higher each time.
    killTweens(object());
    object().setLocalPosition(*std::exchange(_restPosition, std::nullopt));
}

void UINotifyBadge::testAnimation() {
    _pulse.stop();
    _pulse = start(JuiceBox::HarmonicScaleAnimationOneTime(*this, _animationInfo));
}

} // namespace ys
