#pragma once

#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"

namespace ys {

/// Places the active children of its object. A rebuild computes the input of an axis from the leaves up and then sets
/// that axis from the top down. Positions count from the top left corner.
class LayoutGroup : public Component, public LayoutSource {
public:
    void fields(Fields& f) override;
    LayoutSize layoutSize(int axis) const override { return _totals[axis]; }
    int layoutPriority() const override { return 1; }

    /// The base's version collects the children.
    virtual void calculateLayoutInputHorizontal();
    virtual void calculateLayoutInputVertical() = 0;
    virtual void setLayoutHorizontal() = 0;
    virtual void setLayoutVertical() = 0;

    const Padding& padding() const { return _padding; }
    RectTransform& rectTransform() const { return RectTransform::of(object()); }

protected:
    void onEnable() override { Layout::markDirty(object()); }
    void onChildrenChanged() override { Layout::markDirty(object()); }

    template <class T>
    void setProperty(T& property, const T& value) {
        if (property == value) return;
        property = value;
        Layout::markDirty(object());
    }

    /// The active children that do not ignore layout.
    const std::vector<Handle<RectTransform>>& rectChildren() const { return _children; }
    void setLayoutInputForAxis(LayoutSize totals, int axis) { _totals[axis] = totals; }
    /// 0 at the left or top, 1 at the right or bottom.
    float alignmentOnAxis(int axis) const { return axis == 0 ? _childAlignment.point.x : 1 - _childAlignment.point.y; }
    /// Where a run of that length starts, given padding and alignment.
    float startOffset(int axis, float length) const;
    /// Without a size the child keeps its own.
    void setChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size, float scale = 1);
    /// Brings a child's anchored position on the axis to `target`. Override it to glide there.
    virtual void moveChild(RectTransform& child, int axis, float target);

    Padding _padding;
    Alignment _childAlignment;

private:
    std::vector<Handle<RectTransform>> _children;
    std::array<LayoutSize, 2> _totals;
};

} // namespace ys
