/*
 * Turns anchors, pivot, anchored position and size delta into an object's local position and size.
 * Loading runs once, parents first, and folds the preset and margin shorthand into those values.
 * After that changes go through refresh(), which first adopts any move made directly on the object
 * and then calls place(). A new size spreads to the children and marks the layout dirty. _placedAt
 * remembers where place() or a setter last put the object; a different local position means that
 * somebody else moved it.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/content/fields.h"
#include "engine/input/screen.h"

#include <limits>

namespace ys {

REGISTER(RectTransform);

RectTransform& RectTransform::of(SceneObject& object) {
    RectTransform& rect = *object.getOrAddComponent<RectTransform>();
    // Loads at once, so the caller gets a placed rectangle even if the object's own loading has
    // not come round yet.
    rect.onLoaded();
    return rect;
}

void RectTransform::fields(Fields& f) {
    noticeMove(); // a copy starts from where the original is now
    f("anchor", _preset)("anchors", _anchors)("pivot", _pivot)("pos", _anchoredPosition)("size", _sizeDelta);
    f("margin", _margin)("placedAt", _placedAt);
}

void RectTransform::onLoaded() {
    if (_loaded) return;
    _parentObject = object().parent();
    // The parent needs its size first, because anchors are fractions of it.
    if (const auto parent = _parentObject ? _parentObject->getComponent<RectTransform>() : nullptr) parent->onLoaded();
    expandShorthand();
    const Vec2 local(object().localPosition());
    // Without a recorded place the local position is an extra offset. With one, a differing local
    // position wins over the stored anchored position.
    if (!_placedAt)
        _anchoredPosition += local;
    else if (local != *_placedAt)
        _anchoredPosition = local - anchorPoint();
    // Set before place(), so that code reached from there which asks for this rectangle does not
    // load it again.
    _loaded = true;
    place();
}

void RectTransform::expandShorthand() {
    if (_preset) {
        _anchors = Vec4(_preset->min, _preset->max);
        if (!_pivot) _pivot = (_preset->min + _preset->max) / 2.f;
    }
    const Padding margin = _margin.value_or(Padding{});
    for (int axis : {0, 1}) {
        if (anchorMin()[axis] == anchorMax()[axis]) continue;
        // On a stretched axis the size delta is added to the parent's size. A preset without a
        // margin therefore drops a positive one, which would stick out of the parent.
        if (_margin || _preset) _sizeDelta[axis] = _margin ? -margin.along(axis) : std::min(_sizeDelta[axis], 0.f);
    }
    // Margins 10 left and 30 right with pivot 0.5 shift by -10. Stretched over a parent 200 wide,
    // the rectangle is 160 wide and runs from 10 to 170.
    _anchoredPosition += glm::mix(Vec2(margin.left, margin.bottom), -Vec2(margin.right, margin.top), pivot());
    // Cleared once folded in, or a copy made through fields() would apply them twice.
    _preset.reset();
    _margin.reset();
}

void RectTransform::onParentChanged() {
    if (!_loaded) return;
    const bool moved = std::exchange(_parentObject, object().parent()).id() != object().parent().id();
    // An object that kept its world pose gets a new anchored position from where it stands;
    // otherwise it keeps the anchored position and moves with the new parent.
    if (moved && object().keptWorldPose() && !_fillsScreen)
        _anchoredPosition = Vec2(object().localPosition()) - anchorPoint();
    else
        noticeMove();
    place();
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec2 local(object().localPosition());
    // Uses the cached anchor point, not anchorPoint(): when a setter calls refresh(), the anchors
    // or pivot are already new, but the object still stands where the old ones put it.
    return local == _placedAt || _fillsScreen || !_loaded ? _anchoredPosition : local - _anchorPoint;
}

void RectTransform::noticeMove() {
    if (!_loaded) return;
    _anchoredPosition = anchoredPosition();
    _placedAt = Vec2(object().localPosition());
}

Rect RectTransform::parentRect() const {
    const auto parent = object().parent();
    const auto rect = parent ? parent->getComponent<RectTransform>() : nullptr;
    return rect ? rect->rect() : Rect{};
}

Vec2 RectTransform::anchorPoint() const {
    const Rect parent = parentRect();
    // The pivot picks the point between the anchors: a parent from -100 to 100 with anchors 0 and
    // 1 and pivot 0.5 gives 0.
    return parent.min() + parent.size() * glm::mix(anchorMin(), anchorMax(), pivot());
}

void RectTransform::refresh() {
    if (!_loaded) return;
    noticeMove();
    place();
}

void RectTransform::place() {
    const auto canvas = getComponent<Canvas>();
    _fillsScreen = canvas && canvas->isScreenRoot();
    _anchorPoint = anchorPoint();
    // Parent 200, anchors 0.25 and 0.75, delta -20: 100 - 20 = 80.
    const Vec2 size = _fillsScreen ? Screen::size() : parentRect().size() * (anchorMax() - anchorMin()) + _sizeDelta;
    const Vec3 position(_anchorPoint + _anchoredPosition, object().localPosition().z);
    if (_fillsScreen)
        object().setPosition(Vec3(size * pivot(), 0));
    else if (position != object().localPosition())
        object().setLocalPosition(position);
    _placedAt = Vec2(object().localPosition());

    // Ends the walk down: children are placed relative to this object, so a mere move does not
    // concern them.
    if (size == _size) return;
    _size = size;
    for (int i = 0; i < object().childCount(); ++i)
        if (const auto child = object().child(i).getComponent<RectTransform>()) child->refresh();
    Layout::markDirty(object());
    onResized();
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    if (Vec4(min, max) == _anchors) return;
    _anchors = Vec4(min, max);
    refresh();
}

void RectTransform::setPivot(Vec2 pivot) {
    _pivot = pivot;
    refresh();
    // A new pivot shifts the rectangle around the object's origin without changing its size, so
    // place() alone would not reach the children.
    for (const auto& child : object().children())
        if (const auto rect = child->getComponent<RectTransform>()) rect->refresh();
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    if (!_loaded || _fillsScreen) return;
    _placedAt = _anchorPoint + position;
    object().setLocalPosition(Vec3(*_placedAt, object().localPosition().z));
}

void RectTransform::setSizeDelta(Vec2 delta) {
    if (delta == _sizeDelta) return;
    _sizeDelta = delta;
    refresh();
}

void RectTransform::setSize(int axis, float size) {
    Vec2 delta = _sizeDelta;
    // Takes off what the anchors already span: 150 wide in a parent of 200 with anchors 0 and 1
    // stores -50.
    delta[axis] = size - parentRect().size()[axis] * (anchorMax() - anchorMin())[axis];
    setSizeDelta(delta);
}

void RectTransform::setOffsets(Vec2 min, Vec2 max) {
    setSizeDelta(max - min);
    // Offsets 10 and -30 with pivot 0.5 give a delta of -40 and a position of -10.
    setAnchoredPosition(min + (max - min) * pivot());
}

void RectTransform::stretch() {
    setAnchors({0, 0}, {1, 1});
    setOffsets({}, {});
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    const Vec2 min = rect().min(), max = rect().max();
    const auto corner = [&](float x, float y) { return object().toWorld({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect RectTransform::worldRect() const {
    return boundsOf(rect(), object().worldMatrix());
}

Vec2 RectTransform::toLocal(Vec2 screenPoint) const {
    const Mat4& world = object().worldMatrix();
    const glm::mat2 flat{Vec2(world[0]), Vec2(world[1])};
    // An object scaled to nothing has no inverse; the huge result lies outside any ordinary
    // rectangle.
    if (glm::determinant(flat) == 0) return Vec2(std::numeric_limits<float>::max());
    return glm::inverse(flat) * (screenPoint - Vec2(world[3]));
}

Rect rectBetween(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Rect boundsOf(const Rect& rect, const Mat4& matrix) {
    const Vec2 center(matrix * Vec4(rect.center(), 0, 1));
    // Adding the absolute axes gives the upright box: 100 by 40 turned by 90 degrees has half
    // extents 20 and 50.
    const Vec2 half = (glm::abs(Vec2(matrix[0]) * rect.width) + glm::abs(Vec2(matrix[1]) * rect.height)) / 2.f;
    return rectBetween(center - half, center + half);
}

Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min(), b.min());
    // Separate rectangles give an empty one instead of a negative size: 0 to 10 and 20 to 30 yield
    // width 0 at 20.
    return rectBetween(min, glm::max(min, glm::min(a.max(), b.max())));
}

bool overlaps(const Rect& a, const Rect& b) {
    // Strict comparisons, so rectangles that merely share an edge do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace ys
