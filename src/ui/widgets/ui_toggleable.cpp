/*
 * Fades and slides a panel between hidden and its rest position. Show() and Hide() share
 * beginChange(), which completes the running sequence, blocks input and makes sure that a rest
 * position is known. The sequence's closing callback then settles the panel's height and whether
 * it is usable or switched off.
 */
#include "ui/widgets/ui_toggleable.h"

#include "engine/canvas/canvas_group.h"
#include "engine/content/fields.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"

namespace ys {

REGISTER(UIToggleable);

void UIToggleable::fields(Fields& f) {
    f("_canvasGroup", _canvasGroup)("_moveOffset", _moveOffset);
}

void UIToggleable::setPosition(Vec2 position) {
    object().setPosition({position, 0});
    // Read back as a local position because the slides run in local space.
    _initialLocalPosition = LocalPosition();
    _knowsRestPosition = true;
}

void UIToggleable::recordRestPosition() {
    if (_sequence.isPlaying()) return; // it is somewhere on its way
    _initialLocalPosition = LocalPosition();
    _knowsRestPosition = true;
}

void UIToggleable::returnToRest() {
    Vec3 position = object().localPosition();
    // The slides change y alone, so an x that was set meanwhile is kept.
    position.y = _initialLocalPosition.y;
    object().setLocalPosition(position);
}

void UIToggleable::beginChange() {
    // Completing, not just killing, lets the closing callback put the panel back at rest.
    _sequence.completeAndKill();
    _canvasGroup->interactable = false;
    if (!_knowsRestPosition) recordRestPosition();
}

Sequence UIToggleable::Show(float duration) {
    if (!_canvasGroup) return {};
    beginChange();
    // Follows beginChange(), since completing a running Hide() switches the object off, and
    // precedes the slide, so that onEnable() records the rest position and not the lowered start.
    object().setActive(true);

    const float restY = _initialLocalPosition.y;
    _sequence = sequence(this);
    _sequence.append(tweenFade(*_canvasGroup, 1, duration).from(0.f));
    // At rest y = 0 and an offset of 160, the panel rises from -160 to 0.
    _sequence.join(tweenLocalMoveY(object(), restY, duration).from(restY - _moveOffset));
    return _sequence.appendCallback([this] {
        returnToRest();
        _canvasGroup->interactable = true;
    });
}

Sequence UIToggleable::Hide(float duration, float delay) {
    if (!_canvasGroup) return {};
    beginChange();

    _sequence = sequence(this);
    // Both tweens carry the delay so that they start together; input is blocked from the call on.
    _sequence.append(tweenFade(*_canvasGroup, 0, duration).delay(delay));
    _sequence.join(tweenLocalMoveY(object(), _initialLocalPosition.y - _moveOffset, duration).delay(delay));
    return _sequence.appendCallback([this] {
        // Done before switching off, so the next onEnable() finds the panel at rest.
        returnToRest();
        object().setActive(false);
    });
}

} // namespace ys
