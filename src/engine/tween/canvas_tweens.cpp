/*
 * Builds tweens from pairs of lambdas that read and write one property of a canvas component, and
 * leaves the timing to tweenProperty. The lambdas capture the component by reference, which
 * doesn't keep it alive. Tweens of a rectangle then name its object as their target.
 */
#include "engine/tween/canvas_tweens.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"

namespace ys {

// Writes both axes at each step, so it would override a single-axis tween running on the same
// rectangle.
Tween tweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
    const auto set = [&rect](Vec2 position) { rect.setAnchoredPosition(position); };
    return tweenProperty(
               rect, [&rect] { return rect.anchoredPosition(); }, set, to, seconds)
        .target(rect.object());
}

Tween tweenAnchoredX(RectTransform& rect, float to, float seconds) {
    // Reads y afresh at each step, so a tween of y can run at the same time.
    const auto set = [&rect](float x) { rect.setAnchoredPosition({x, rect.anchoredPosition().y}); };
    return tweenProperty(
               rect, [&rect] { return rect.anchoredPosition().x; }, set, to, seconds)
        .target(rect.object());
}

Tween tweenAnchoredY(RectTransform& rect, float to, float seconds) {
    // Likewise keeps whatever x is at that moment.
    const auto set = [&rect](float y) { rect.setAnchoredPosition({rect.anchoredPosition().x, y}); };
    return tweenProperty(
               rect, [&rect] { return rect.anchoredPosition().y; }, set, to, seconds)
        .target(rect.object());
}

Tween tweenSizeDelta(RectTransform& rect, Vec2 to, float seconds) {
    const auto set = [&rect](Vec2 size) { rect.setSizeDelta(size); };
    return tweenProperty(
               rect, [&rect] { return rect.sizeDelta(); }, set, to, seconds)
        .target(rect.object());
}

Tween tweenFade(CanvasGroup& group, float alpha, float seconds) {
    // Back and Elastic eases go past the ends, so the value is clamped to keep alpha within 0 and
    // 1.
    const auto set = [&group](float value) { group.alpha = clamp01(value); };
    return tweenProperty(
        group, [&group] { return group.alpha; }, set, alpha, seconds);
}

Tween tweenFade(Graphic& graphic, float alpha, float seconds) {
    const auto set = [&graphic](float value) { graphic.setAlpha(clamp01(value)); };
    return tweenProperty(
        graphic, [&graphic] { return graphic.alpha(); }, set, alpha, seconds);
}

Tween tweenFill(Image& image, float amount, float seconds) {
    // Passes the value on unclamped, unlike the fades.
    const auto set = [&image](float value) { image.setFillAmount(value); };
    return tweenProperty(
        image, [&image] { return image.fillAmount(); }, set, amount, seconds);
}

} // namespace ys
