#include "engine/canvas/grid_layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"

namespace ys {

/// A grid that shares its own width or height out among its cells.
class UIAutoGrid : public GridLayout {
public:
    void fields(Fields& f) override {
        GridLayout::fields(f);
        f("_autoWidth", _autoWidth)("_autoHeight", _autoHeight)("_equalSize", _equalSize);
    }

    void calculateLayoutInputHorizontal() override {
        GridLayout::calculateLayoutInputHorizontal();
        fitCells(0, _autoWidth, _autoHeight);
    }

    void calculateLayoutInputVertical() override {
        // First, so that the height that the grid asks for is that of the new cells.
        fitCells(1, _autoHeight, _autoWidth);
        GridLayout::calculateLayoutInputVertical();
    }

private:
    void fitCells(int axis, bool isAuto, bool isOtherAxisAuto) {
        Vec2 cell = cellSize();
        const float count = float(columns());
        if (isAuto)
            cell[axis] = (rectTransform().sizeDelta()[axis] - spacing()[axis] * (count - 1)) / count;
        else if (isOtherAxisAuto && _equalSize)
            cell[axis] = cell[1 - axis];
        setCellSize(cell);
    }

    bool _autoWidth = false;
    bool _autoHeight = false;
    bool _equalSize = false;
};

REGISTER(UIAutoGrid);

} // namespace ys
