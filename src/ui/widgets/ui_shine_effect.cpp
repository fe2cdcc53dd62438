/*
 * Moves a shine image from one element width left of the element to one width right of it, in an
 * endless loop. The end points are computed when the glide starts, so a resize has to start it
 * anew.
 */
#include "ui/widgets/ui_shine_effect.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/tween/transform_tweens.h"

namespace ys {

REGISTER(UIShineEffect);

void UIShineEffect::fields(Fields& f) {
    f("shineImage", shineImage)("duration", duration)("delay", delay);
    f("_automaticallyStartGlide", _automaticallyStartGlide);
}

void UIShineEffect::onAwake() {
    RectTransform::of(object()).onResized.add(this, &UIShineEffect::onResized);
    shineImage->setEnabled(_sequence.isActive()); // it may have been started while it was hidden
}

void UIShineEffect::onStart() {
    if (_automaticallyStartGlide) playGlideAnimation();
    // Resizes that arrive before this point are ignored.
    _initialized = true;
}

void UIShineEffect::onResized() {
    if (_initialized) playGlideAnimation();
}

void UIShineEffect::playGlideAnimation() {
    // The old loop must go first, or two would move the same image.
    _sequence.rewindAndKill();
    shineImage->setEnabled(true);

    const Vec3 initialPosition = object().localPosition();
    // For an element at x = 0, 300 wide with scale 1, the glide runs from -300 to 300.
    const Vec3 width = Axis::right * RectTransform::of(object()).size().x * object().localScale().x;
    const Vec3 startPosition = initialPosition - width;
    const Vec3 endPosition = initialPosition + width;
    SceneObject& shine = shineImage->object();
    shine.setLocalPosition(startPosition);
    _sequence = sequence(this).append(tweenLocalMove(shine, endPosition, duration).delay(delay)).loops(Forever);
}

void UIShineEffect::stopGlideAnimation() {
    _sequence.kill();
    shineImage->setEnabled(false);
}

void UIShineEffect::debug_StartGlideAnimation() {
    if (object().scene()) playGlideAnimation();
}

} // namespace ys
