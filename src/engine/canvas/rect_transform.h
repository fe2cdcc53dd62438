#pragma once

#include "engine/canvas/alignment.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <optional>

namespace ys {

/// Gives an object a rectangle, placed by anchors within its parent's. The pivot is the object's own origin, so moving
/// the object moves the rectangle and the other way round. All of it also works on inactive objects. y is up.
class RectTransform final : public Component {
public:
    /// The object's rectangle, added if it has none.
    static RectTransform& of(SceneObject& object);

    void fields(Fields& f) override;

    /// Fractions of the parent's rectangle.
    Vec2 anchorMin() const { return {_anchors.x, _anchors.y}; }
    Vec2 anchorMax() const { return {_anchors.z, _anchors.w}; }
    void setAnchors(Vec2 min, Vec2 max);
    void setAnchorMin(Vec2 min) { setAnchors(min, anchorMax()); }
    void setAnchorMax(Vec2 max) { setAnchors(anchorMin(), max); }
    Vec2 pivot() const { return _pivot.value_or(Vec2(0.5f)); }
    void setPivot(Vec2 pivot);
    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    /// How much larger it is than the span of its anchors.
    Vec2 sizeDelta() const { return _sizeDelta; }
    void setSizeDelta(Vec2 delta);
    /// From the lower anchors to the bottom left corner, and from the upper ones to the top right.
    Vec2 offsetMin() const { return anchoredPosition() - _sizeDelta * pivot(); }
    Vec2 offsetMax() const { return offsetMin() + _sizeDelta; }
    void setOffsets(Vec2 min, Vec2 max);
    void setOffsetMin(Vec2 min) { setOffsets(min, offsetMax()); }
    void setOffsetMax(Vec2 max) { setOffsets(offsetMin(), max); }
    /// Covers the parent.
    void stretch();

    /// In the object's own space.
    Rect rect() const { return {-_size.x * pivot().x, -_size.y * pivot().y, _size.x, _size.y}; }
    Vec2 size() const { return _size; }
    /// The real size, whatever the anchors. Axis 0 is the width.
    void setSize(Vec2 size) { setSizeDelta(size - parentRect().size() * (anchorMax() - anchorMin())); }
    void setSize(int axis, float size);
    /// Empty when the parent has no rectangle.
    Rect parentRect() const;

    /// Bottom left, top left, top right, bottom right. On a screen canvas world units are screen units.
    std::array<Vec3, 4> worldCorners() const;
    /// The upright box around those corners.
    Rect worldRect() const;
    bool containsScreenPoint(Vec2 point) const { return rect().contains(toLocal(point)); }
    Vec2 toLocal(Vec2 screenPoint) const;

    /// The size has changed.
    Signal<> onResized;

private:
    friend class Canvas;

    void onLoaded() override;
    void onParentChanged() override;
    void expandShorthand();
    void noticeMove();
    Vec2 anchorPoint() const;
    void refresh();
    void place();

    Vec4 _anchors{0.5f};
    std::optional<Vec2> _pivot;
    Vec2 _anchoredPosition, _sizeDelta;
    /// The local position that `_anchoredPosition` stands for; any other means that the object was moved directly.
    std::optional<Vec2> _placedAt;

    // Shorthand of content, used up by loading.
    std::optional<AnchorPreset> _preset;
    std::optional<Padding> _margin;

    Vec2 _size, _anchorPoint;
    Handle<SceneObject> _parentObject;
    bool _loaded = false;
    bool _fillsScreen = false;
};

/// The upright box around a rectangle after `matrix`, seen along z.
Rect boundsOf(const Rect& rect, const Mat4& matrix);
Rect rectBetween(Vec2 min, Vec2 max);
/// Empty where they do not meet.
Rect intersection(const Rect& a, const Rect& b);
bool overlaps(const Rect& a, const Rect& b);

} // namespace ys
