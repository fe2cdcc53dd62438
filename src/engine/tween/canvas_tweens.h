#pragma once

#include "engine/tween/tween.h"

namespace ys {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// A rectangle's tweens have its object as their target, as moving and scaling do; the others have the component.

Tween tweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds);
Tween tweenAnchoredX(RectTransform& rect, float to, float seconds);
Tween tweenAnchoredY(RectTransform& rect, float to, float seconds);
Tween tweenSizeDelta(RectTransform& rect, Vec2 to, float seconds);

Tween tweenFade(CanvasGroup& group, float alpha, float seconds);
/// For images and texts.
Tween tweenFade(Graphic& graphic, float alpha, float seconds);
Tween tweenFill(Image& image, float amount, float seconds);

} // namespace ys
