/*
 * Slides the children of a row or column to their slots instead of placing them there at once. The
 * line layout still does the measuring; moveChild replaces its placing step and keeps one tween
 * for each child and axis. The group built on top adds the settings, and sends a signal after each
 * axis is measured.
 */
#include "ui/layout/ui_animated_layout_group.h"

#include "engine/content/fields.h"
#include "engine/tween/canvas_tweens.h"

#include <algorithm>

namespace ys {

REGISTER(UICustomHorizontalLayoutGroup);
REGISTER(UICustomVerticalLayoutGroup);

void UIAnimatedLayoutGroup::moveChild(RectTransform& child, int axis, float target) {
    // The axes are kept apart, so a new x target stops only the x tween and a y glide under way
    // runs on.
    auto& glides = axis == 0 ? _horizontalTweens : _verticalTweens;
    auto glide = std::ranges::find_if(glides, [&](const Glide& known) { return known.child == &child; });
    if (glide == glides.end()) {
        // Entries of destroyed children are dropped whenever a new child arrives. The erase
        // invalidates `glide`, which the insert then sets again.
        std::erase_if(glides, [](const Glide& known) { return !known.child; });
        glide = glides.insert(glides.end(), Glide{child, {}});
        LineLayout::moveChild(child, axis, target);
    }
    // A new target can come in mid-glide, and without the kill two tweens would write the same
    // coordinate. A child placed just above tweens from its slot to that same slot, so nothing is
    // seen to move.
    glide->tween.kill();
    glide->tween = (axis == 0 ? tweenAnchoredX : tweenAnchoredY)(child, target, _animationDuration);
}

UIAnimatedHorizontalOrVerticalLayoutGroup::UIAnimatedHorizontalOrVerticalLayoutGroup(int mainAxis)
    : UIAnimatedLayoutGroup(mainAxis) {
    _childForceExpandWidth = _childForceExpandHeight = true;
    _childControlWidth = _childControlHeight = true;
}

void UIAnimatedHorizontalOrVerticalLayoutGroup::fields(Fields& f) {
    // The line layout's own settings come below under the names of this group's files, so its field list is skipped.
    LayoutGroup::fields(f); // NOLINT(bugprone-parent-virtual-call)
    f("_animationDuration", _animationDuration)("m_Spacing", _spacing);
    f("m_ChildForceExpandWidth", _childForceExpandWidth)("m_ChildForceExpandHeight", _childForceExpandHeight);
    f("m_ChildControlWidth", _childControlWidth)("m_ChildControlHeight", _childControlHeight);
    f("m_ChildScaleWidth", _childScaleWidth)("m_ChildScaleHeight", _childScaleHeight);
    f("m_ReverseArrangement", _reverseArrangement);
}

void UIAnimatedHorizontalOrVerticalLayoutGroup::calculateLayoutInputHorizontal() {
    LineLayout::calculateLayoutInputHorizontal();
    // Sent after the base call, so a listener finds this axis already measured.
    onCalculateHorizontal();
}

void UIAnimatedHorizontalOrVerticalLayoutGroup::calculateLayoutInputVertical() {
    LineLayout::calculateLayoutInputVertical();
    onCalculateVertical();
}

} // namespace ys
