/*
 * Runs the life of one tooltip box: create() clones it hidden onto the canvas, show() places,
 * fills, measures and pops it up, and hide() shrinks it and then switches it off. A delayed call
 * and a mouse press both lead to hide(), and _isShowing lets the first of them win. Without a
 * canvas there is no box, and show() does nothing.
 */
#include "ui/tooltips/base_tool_tip.h"

#include <algorithm>

#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "engine/tween/transform_tweens.h"
#include "platform/log.h"

namespace ys {

namespace {
constexpr float popSeconds = 0.2f;
constexpr float screenMargin = 24;
} // namespace

void ToolTipBox::create(Component& owner, const TemplateBase& boxTemplate) {
    _owner = owner;
    _isShowing = false;
    if (_container) _container->destroy();
    _container = nullptr;
    const auto canvas = findObjectNamed("Base Canvas");
    if (!canvas) return Log::warning("[{}] The scene has no \"Base Canvas\": no tooltips", owner.object().name());
    _container = cloneObject(boxTemplate.prototype(), {canvas});
    _container->setActive(false);
}

void ToolTipBox::show(const SceneObject& pivotPoint, float lifeTime, const Action& fill) {
    if (!_container) return;
    _isShowing = true;
    // Lets hideOnPress() ignore a press in this same frame, which may be the one that opened the
    // tooltip.
    _shownInFrame = Time::frame();
    _container->setPosition(pivotPoint.position());
    _container->setActive(true);
    fill();
    // The content can change the size, so the layout is rebuilt after fill() and before
    // keepOnScreen() reads the width.
    Layout::rebuildNow(*_container);
    keepOnScreen();

    // A shrink left running would switch off the box at its end, although it is shown again.
    _scaleDownTween.kill();
    _scaleUpTween.rewindAndKill();
    _scaleUpTween = tweenScale(*_container, 1.f, popSeconds).from(Vec3(0.05f)).ease(Ease::OutBack);
    _hideTween.kill();
    _hideTween = delayedCall(_owner, lifeTime, [this] { hide(); });
}

/// Shifts the box sideways about its pivot, so that the child "Arrow" still points at the same place.
void ToolTipBox::keepOnScreen() {
    RectTransform& box = RectTransform::of(*_container);
    const Vec3 point = _container->position();
    const float width = box.size().x;
    if (width <= 0) return;
    // On a screen 1080 wide, a box of 300 at x = 100 would start at -50. It starts at 24 instead,
    // which gives a pivot of 76 / 300, about 0.25, and an arrow offset of about -74, within the
    // reach of 90.
    const float left = std::max(std::min(point.x - width / 2, Screen::width() - screenMargin - width), screenMargin);
    const float pivotX = (point.x - left) / width;
    box.setPivot({pivotX, box.pivot().y});
    _container->setPosition(point);
    if (const auto arrow = _container->find("Arrow")) {
        const float reach = width / 2 - 60; // clear of the rounded corners
        RectTransform& rect = RectTransform::of(*arrow);
        rect.setAnchoredPosition(
            {std::min(std::max((pivotX - 0.5f) * width, -reach), reach), rect.anchoredPosition().y});
    }
}

void ToolTipBox::hide() {
    if (!_isShowing) return;
    _isShowing = false;
    _scaleDownTween.kill();
    if (!_container) return;
    _scaleDownTween = tweenScale(*_container, 0.5f, popSeconds).ease(Ease::InBack).onComplete([box = _container] {
        box->setActive(false);
    });
}

void ToolTipBox::hideOnPress() {
    if (Input::mouseButtonDown() && Time::frame() != _shownInFrame) hide();
}

} // namespace ys
