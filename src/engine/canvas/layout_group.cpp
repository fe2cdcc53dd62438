/*
 * Gathers the children that take part in the layout and turns positions counted from the top left
 * corner into anchored positions, which reach the child through moveChild().
 */
#include "engine/canvas/layout_group.h"

#include "engine/canvas/layout_element.h"
#include "engine/content/fields.h"

namespace ys {

void LayoutGroup::fields(Fields& f) {
    f("padding", _padding)("align", _childAlignment);
}

void LayoutGroup::calculateLayoutInputHorizontal() {
    _children.clear();
    for (int i = 0; i < object().childCount(); ++i) {
        SceneObject& child = object().child(i);
        const auto element = child.getComponent<LayoutElement>();
        if (!child.activeSelf() || (element && element->enabled() && element->ignoreLayout())) continue;
        // A bare object with neither is skipped; one with just a LayoutSource gets its
        // RectTransform here.
        if (child.getComponent<RectTransform>() || child.getComponent<LayoutSource>())
            _children.push_back(RectTransform::of(child));
    }
}

float LayoutGroup::startOffset(int axis, float length) const {
    const float surplus = rectTransform().size()[axis] - _padding.along(axis) - length;
    // Size 100, padding 10 on both sides, length 30, centred: the surplus is 50 and the start 10 +
    // 25 = 35.
    return (axis == 0 ? _padding.left : _padding.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size,
                                    float scale) {
    child.setAnchors({0, 1}, {0, 1});
    if (size) child.setSize(axis, *size);
    const float length = child.size()[axis] * scale;
    // Anchored y runs upwards from the top edge, hence the minus: position 10, length 20, pivot
    // 0.5 give -10 - 10 = -20.
    moveChild(child, axis,
              axis == 0 ? position + length * child.pivot().x : -position - length * (1 - child.pivot().y));
}

void LayoutGroup::moveChild(RectTransform& child, int axis, float target) {
    Vec2 position = child.anchoredPosition();
    position[axis] = target;
    child.setAnchoredPosition(position);
}

} // namespace ys
