#pragma once

#include "engine/canvas/layout_group.h"

namespace ys {

/// Puts the children one after the other. A child keeps its own size, unless the group controls it; expanding shares
/// out the room that is left over.
class LineLayout : public LayoutGroup {
public:
    void fields(Fields& f) override;
    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override { calcAlongAxis(1); }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0); }
    void setLayoutVertical() override { setChildrenAlongAxis(1); }

    float spacing() const { return _spacing; }
    void setSpacing(float value) { setProperty(_spacing, value); }

protected:
    /// 0 for a row, 1 for a column.
    explicit LineLayout(int mainAxis) : _mainAxis(mainAxis) {}

    float _spacing = 0;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;
    bool _childScaleWidth = false;
    bool _childScaleHeight = false;
    bool _reverseArrangement = false;

private:
    void calcAlongAxis(int axis);
    void setChildrenAlongAxis(int axis);
    bool controls(int axis) const { return axis == 0 ? _childControlWidth : _childControlHeight; }
    LayoutSize childSizes(const RectTransform& child, int axis) const;
    float childScale(const RectTransform& child, int axis) const;
    void placeInSlot(RectTransform& child, int axis, float position, float slot);

    int _mainAxis;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// Starts at the top, unless aligned otherwise.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) { _childAlignment.point.y = 1; }
};

} // namespace ys
