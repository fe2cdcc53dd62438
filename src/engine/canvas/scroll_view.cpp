/*
 * Moves the content by its anchored position, within limits that `range` works out afresh from the
 * current sizes. While a pointer drags, `onDrag` places the content and `onLateUpdate` only
 * measures its velocity. Without a drag, `onLateUpdate` applies the wheel and then lets `glide`
 * use up that velocity and pull the content back inside. Normalised positions run against anchored
 * ones: the highest anchored position is 0, the lowest 1.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/layout.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace ys {

REGISTER(ScrollView);

namespace {

constexpr float speedKept = 0.135f; // after one second
constexpr float restSpeed = 5;      // units a second
constexpr float springRate = 14;    // a second
constexpr float wheelStep = 140;    // units a notch

/// How far the content follows a finger that has pulled it `beyond` its end.
float rubberBand(float beyond, float viewSize) {
    // Starts at 0.55 of the pull and nears `viewSize` however far the pull goes: 100 beyond in a
    // view of 500 gives 100 / (1.818 + 0.2), about 50. The sign is kept.
    return beyond / (1 / 0.55f + std::abs(beyond) / std::max(viewSize, 1.f));
}

} // namespace

ScrollView::ScrollView() {
    pressedScale = 1;
    greyWhenOff = false;
}

void ScrollView::fields(Fields& f) {
    Control::fields(f);
    f("content", _content)("horizontal", horizontal)("vertical", vertical)("elastic", elastic);
}

// Content must have a parent, which is dereferenced here.
RectTransform& ScrollView::viewport() const {
    return _content ? RectTransform::of(*_content->object().parent()) : rectTransform();
}

ScrollView::Range ScrollView::range() const {
    const Rect view = viewport().rect();
    const Vec2 size = _content->size() * Vec2(_content->object().localScale());
    // A content smaller than the viewport rests where its pivot says.
    const Vec2 extent = glm::max(size, view.size());
    const Vec2 anchor =
        view.min() + view.size() * glm::mix(_content->anchorMin(), _content->anchorMax(), _content->pivot());
    // A view 400 high with a centred pivot and content 1000 high, anchors and pivot at its top:
    // the anchor is at 200, so max is -200 + 1000 - 200 = 600 and min is 0. At 0 the top shows, at
    // 600 the bottom.
    const Vec2 max = view.min() + extent * _content->pivot() - anchor;
    return {max - (extent - view.size()), max};
}

Vec2 ScrollView::normalize(Vec2 position) const {
    const Range limits = range();
    // An axis with nothing to scroll counts as being at the left or the top.
    Vec2 fraction(0, 1);
    for (int axis : {0, 1})
        if (const float span = limits.max[axis] - limits.min[axis]; span > 0)
            fraction[axis] = (limits.max[axis] - position[axis]) / span;
    return fraction;
}

Vec2 ScrollView::normalizedPosition() const {
    return normalize(_content->anchoredPosition());
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    for (int axis : {0, 1})
        if (scrolls(axis)) setNormalized(axis, position[axis]);
}

void ScrollView::setNormalized(int axis, float fraction) {
    Layout::flush();
    const Range limits = range();
    Vec2 position = _content->anchoredPosition();
    position[axis] = lerp(limits.max[axis], limits.min[axis], fraction);
    _content->setAnchoredPosition(position);
    velocity[axis] = 0;
}

Vec2 ScrollView::positionCentring(const RectTransform& item) const {
    Layout::flush();
    // By local poses, which hold also while a popup above has scale 0.
    Vec3 center(item.rect().center(), 0);
    for (const SceneObject* step = &item.object(); step && step != &viewport().object(); step = step->parent())
        center = step->localPosition() + step->localRotation() * (step->localScale() * center);
    // Shifts the content by what separates the item's centre from the viewport's.
    const Vec2 position = _content->anchoredPosition() + viewport().rect().center() - Vec2(center);
    return glm::clamp(normalize(position), 0.f, 1.f);
}

bool ScrollView::acceptsDrag(Vec2 travelled) const {
    if (!_content || !isInteractable() || isDragging()) return false;
    const int axis = std::abs(travelled.y) > std::abs(travelled.x);
    const auto outer = object().parent() ? object().parent()->getComponentInParent<ScrollView>() : nullptr;
    // A drag along an axis that this view does not scroll is left to the next view outside, if
    // that one scrolls it.
    return scrolls(axis) || !outer || !outer->scrolls(axis);
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    _pointerId = event.pointerId;
    // Taken from where the pointer was before this move, so that the first `onDrag` includes the
    // move.
    _grabOffset = _content->anchoredPosition() - viewport().toLocal(event.position - event.delta);
    stopMovement();
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (_pointerId != event.pointerId || !_content) return;
    const Range limits = range();
    const Vec2 wanted = viewport().toLocal(event.position) + _grabOffset;
    Vec2 position = _content->anchoredPosition();
    for (int axis : {0, 1}) {
        if (!scrolls(axis)) continue;
        position[axis] = clamp(wanted[axis], limits.min[axis], limits.max[axis]);
        if (elastic) position[axis] += rubberBand(wanted[axis] - position[axis], viewport().size()[axis]);
    }
    _content->setAnchoredPosition(position);
}

void ScrollView::onEndDrag(const PointerEvent& event) {
    if (_pointerId == event.pointerId) _pointerId.reset();
}

void ScrollView::onDisable() {
    Control::onDisable();
    _pointerId.reset();
    stopMovement();
}

void ScrollView::onLateUpdate() {
    const float seconds = Time::unscaledDelta();
    if (!_content || seconds <= 0) return;
    Layout::flush();
    if (isDragging()) {
        // At 60 frames a second each frame goes a third of the way to the newest speed. This evens
        // out jitter, and a finger that rests before letting go leaves little speed to glide with.
        velocity = lerp(velocity, (_content->anchoredPosition() - _lastPosition) / seconds, seconds * 20);
    } else {
        followWheel();
        glide(seconds);
    }
    // Comparing with the last frame also catches moves made by other code.
    if (std::exchange(_lastPosition, _content->anchoredPosition()) != _content->anchoredPosition())
        onValueChanged(normalizedPosition());
}

void ScrollView::followWheel() {
    if (Input::wheel() == 0 || !isInteractable()) return;
    const auto target = Pointer::raycast(Input::mousePosition());
    if (!target || target->getComponentInParent<ScrollView>() != this) return;
    // A positive wheel lowers y, towards the top of the content. A view that scrolls both ways
    // takes the wheel vertically.
    const Vec2 step = vertical ? Vec2(0, -wheelStep) : Vec2(horizontal ? wheelStep : 0, 0);
    setNormalizedPosition(normalize(_content->anchoredPosition() + step * Input::wheel()));
}

void ScrollView::glide(float seconds) {
    const Range limits = range();
    Vec2 position = _content->anchoredPosition();
    for (int axis : {0, 1}) {
        if (!scrolls(axis)) continue;
        position[axis] += velocity[axis] * seconds;
        const float inside = clamp(position[axis], limits.min[axis], limits.max[axis]);
        // What is left of the overshoot after this frame: at 60 frames a second exp(-14 / 60),
        // about 0.79. Powers of the elapsed time keep the motion alike at other frame rates.
        // Without `elastic` it is 0, so both overshoot and velocity vanish at the end.
        const float beyond = position[axis] - inside, left = elastic ? std::exp(-springRate * seconds) : 0;
        velocity[axis] *= beyond != 0 ? left * left : std::pow(speedKept, seconds);
        if (std::abs(velocity[axis]) < restSpeed) velocity[axis] = 0;
        // The decay alone would never quite arrive, so the last 0.1 is dropped.
        position[axis] = inside + (std::abs(beyond) > 0.1f ? beyond * left : 0);
    }
    if (position != _content->anchoredPosition()) _content->setAnchoredPosition(position);
}

} // namespace ys
