#pragma once

#include "engine/canvas/layout_group.h"

namespace ys {

/// Puts the children into cells of one size, row by row from the top.
class GridLayout : public LayoutGroup {
public:
    GridLayout() { _childAlignment.point.y = 1; }
    void fields(Fields& f) override;
    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override { setCells(0); }
    void setLayoutVertical() override { setCells(1); }

    Vec2 cellSize() const { return _cellSize; }
    void setCellSize(Vec2 size) { setProperty(_cellSize, size); }
    Vec2 spacing() const { return _spacing; }
    void setSpacing(Vec2 spacing) { setProperty(_spacing, spacing); }
    /// As set, or as many as fit when set to 0.
    int columns() const;

private:
    int rows() const;
    float lengthOf(int cells, int axis) const;
    void setCells(int axis);

    Vec2 _cellSize{100}, _spacing;
    int _columns = 0;
    /// Aligns a short last row by itself, instead of starting it in the first column.
    bool _alignLastRow = false;
};

} // namespace ys
