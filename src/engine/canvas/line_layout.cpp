/*
 * Lays children out in a line in two steps per axis: calcAlongAxis() adds up what they ask for and
 * stores the total, then setChildrenAlongAxis() compares that total with the real size and hands
 * out slots. The horizontal input has to come first, since it also collects the children that the
 * other steps walk through.
 */
#include "engine/canvas/line_layout.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(RowLayout);
REGISTER(ColumnLayout);

void LineLayout::fields(Fields& f) {
    LayoutGroup::fields(f);
    f("spacing", _spacing)("controlWidth", _childControlWidth)("controlHeight", _childControlHeight);
    f("expandWidth", _childForceExpandWidth)("expandHeight", _childForceExpandHeight);
    f("scaleWidth", _childScaleWidth)("scaleHeight", _childScaleHeight)("reverse", _reverseArrangement);
}

void LineLayout::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0);
}

LayoutSize LineLayout::childSizes(const RectTransform& child, int axis) const {
    // A child that fits itself to its content has to do so before it can be given a slot.
    if (!controls(axis))
        for (const auto& component : child.object().components())
            if (auto* fitter = dynamic_cast<LayoutFitter*>(component.get()); fitter && component->enabled())
                fitter->fit(axis);
    const float own = child.sizeDelta()[axis];
    // An uncontrolled child asks for exactly its own size, so its slot does not shrink below that.
    // Expanding then widens the slot, not the child.
    LayoutSize size = controls(axis) ? Layout::sizeOf(child.object(), axis) : LayoutSize{own, own, 0};
    if (axis == 0 ? _childForceExpandWidth : _childForceExpandHeight) size.flexible = std::max(size.flexible, 1.f);
    return size;
}

float LineLayout::childScale(const RectTransform& child, int axis) const {
    return (axis == 0 ? _childScaleWidth : _childScaleHeight) ? child.object().localScale()[axis] : 1;
}

void LineLayout::calcAlongAxis(int axis) {
    const bool along = axis == _mainAxis;
    LayoutSize total{0, 0, 0};
    // Along the line sizes add up, across it the largest counts. Preferred 30 and 50 with spacing
    // 10 and padding 5 + 5 give 100 along and 60 across.
    const auto add = [&](float& sum, float value) { sum = along ? sum + value : std::max(sum, value); };
    int count = 0;
    for (const auto& child : rectChildren()) {
        if (!child) continue;
        const LayoutSize size = childSizes(*child, axis);
        const float scale = childScale(*child, axis);
        add(total.min, size.min * scale);
        add(total.preferred, size.preferred * scale);
        add(total.flexible, size.flexible * scale);
        ++count;
    }
    const float gaps = _padding.along(axis) + (along && count > 0 ? _spacing * float(count - 1) : 0);
    setLayoutInputForAxis({total.min + gaps, std::max(total.min, total.preferred) + gaps, total.flexible}, axis);
}

void LineLayout::placeInSlot(RectTransform& child, int axis, float position, float slot) {
    const float scale = childScale(child, axis);
    if (controls(axis)) return setChildAlongAxis(child, axis, position, slot, scale);
    // The child is aligned within its slot: 40 wide in a slot of 100, centred, it starts 30
    // further in.
    setChildAlongAxis(child, axis, position + (slot - child.sizeDelta()[axis]) * alignmentOnAxis(axis), {}, scale);
}

void LineLayout::setChildrenAlongAxis(int axis) {
    // A copy, so that reversing does not disturb the collected order.
    auto children = rectChildren();
    std::erase_if(children, [](const auto& child) { return !child; });
    if (_reverseArrangement) std::ranges::reverse(children);
    const float size = rectTransform().size()[axis];

    if (axis != _mainAxis) {
        for (const auto& child : children) {
            const LayoutSize asked = childSizes(*child, axis);
            // Across the line a child fills the padded room, but goes beyond its preferred size
            // only if it is flexible.
            const float slot =
                clamp(size - _padding.along(axis), asked.min, asked.flexible > 0 ? size : asked.preferred);
            placeInSlot(*child, axis, startOffset(axis, slot * childScale(*child, axis)), slot);
        }
        return;
    }

    const LayoutSize total = layoutSize(axis);
    const float surplus = size - total.preferred;
    // Flexible values are weights: a surplus of 60 over weights 1 and 2 makes a share of 20, so
    // the children gain 20 and 40.
    const float share = surplus > 0 && total.flexible > 0 ? surplus / total.flexible : 0;
    // Short of room, all children shrink by the same fraction: totals 60 to 100 in a size of 80
    // give 0.5, and a child asking 20 to 40 gets 30.
    const float towardsPreferred = inverseLerp(total.min, total.preferred, size);
    float position = axis == 0 ? _padding.left : _padding.top;
    // The total already contains the padding, which startOffset() subtracts itself, so it is taken
    // out here.
    if (surplus > 0 && total.flexible == 0) position = startOffset(axis, total.preferred - _padding.along(axis));
    for (const auto& child : children) {
        const LayoutSize asked = childSizes(*child, axis);
        const float slot = lerp(asked.min, asked.preferred, towardsPreferred) + asked.flexible * share;
        placeInSlot(*child, axis, position, slot);
        position += slot * childScale(*child, axis) + _spacing;
    }
}

} // namespace ys
