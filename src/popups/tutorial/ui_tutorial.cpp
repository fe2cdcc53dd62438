/*
 * Runs two endless motions from onStart(): a sine moves the hand about its first position, and a
 * looping tween carries the gleam across the arrow. closeTheTutorial() clears _isAvailable only
 * when its fade ends, so the hand keeps swinging while it disappears.
 */
#include "popups/tutorial/ui_tutorial.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"

namespace ys {

REGISTER(UITutorial);

void UITutorial::fields(Fields& f) {
    f("_canvasGroup", _canvasGroup)("_arrowImage", _arrowImage)("_handImage", _handImage)("_glide", _glide);
    f("_speed", _speed)("_glideDuration", _glideDuration)("_glideDelay", _glideDelay);
}

void UITutorial::onStart() {
    _initialPos = _handImage->localPosition();
    _isAvailable = true;
    startGlide();
}

/// In the gleam's own space, so that it stays on the arrow when the window changes.
void UITutorial::startGlide() {
    const SceneObject &arrow = _arrowImage->object(), &space = *_glide->parent();
    // The arrow's width in world units, used on both sides: a width of 100 at scale 2 takes the
    // gleam from 200 left of the arrow's position to 200 right of it.
    const Vec3 reach(_arrowImage->size().x * arrow.worldScale().x, 0, 0);
    _glide->setPosition(arrow.position() - reach);
    const Vec3 end = space.toLocal(arrow.position() + reach);
    sequence(this).append(tweenLocalMove(*_glide, end, _glideDuration).delay(_glideDelay)).loops(-1);
}

void UITutorial::onUpdate() {
    if (!_isAvailable) return;
    const float swing = RectTransform::of(object()).size().x * std::sin(Time::now() * _speed) * 0.4f;
    _handImage->setLocalPosition(_initialPos + Vec3(swing, 0, 0));
}

void UITutorial::closeTheTutorial() {
    tweenFade(*_canvasGroup, 0, 0.5f).ease(Ease::OutCirc).link(this).onComplete([this] { _isAvailable = false; });
}

} // namespace ys
