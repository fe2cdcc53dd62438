#pragma once

#include "engine/canvas/line_layout.h"
#include "engine/tween/tween.h"

namespace ys {

/// A row or column whose children glide to their slots. Only a child's first placement is immediate.
class UIAnimatedLayoutGroup : public LineLayout {
protected:
    explicit UIAnimatedLayoutGroup(int mainAxis) : LineLayout(mainAxis) {}
    void moveChild(RectTransform& child, int axis, float target) override;

    float _animationDuration = 0; // seconds

private:
    struct Glide {
        Handle<RectTransform> child;
        Tween tween;
    };

    std::vector<Glide> _horizontalTweens, _verticalTweens;
};

/// Sizes and expands its children unless told otherwise, and tells when it has measured them.
class UIAnimatedHorizontalOrVerticalLayoutGroup : public UIAnimatedLayoutGroup {
public:
    void fields(Fields& f) override;
    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;

    Signal<> onCalculateHorizontal, onCalculateVertical;

protected:
    explicit UIAnimatedHorizontalOrVerticalLayoutGroup(int mainAxis);
};

class UICustomHorizontalLayoutGroup : public UIAnimatedHorizontalOrVerticalLayoutGroup {
public:
    UICustomHorizontalLayoutGroup() : UIAnimatedHorizontalOrVerticalLayoutGroup(0) {}
};

class UICustomVerticalLayoutGroup : public UIAnimatedHorizontalOrVerticalLayoutGroup {
public:
    UICustomVerticalLayoutGroup() : UIAnimatedHorizontalOrVerticalLayoutGroup(1) { _childAlignment.point.y = 1; }
};

} // namespace ys
