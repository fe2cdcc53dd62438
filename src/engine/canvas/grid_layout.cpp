/*
 * Lays children out in equal cells. The width is asked for first, then the height, because without
 * a set column count the rows follow from the width the grid was given.
 */
#include "engine/canvas/grid_layout.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(GridLayout);

void GridLayout::fields(Fields& f) {
    LayoutGroup::fields(f);
    f("cell", _cellSize)("spacing", _spacing)("columns", _columns)("alignLastRow", _alignLastRow);
}

int GridLayout::columns() const {
    if (_columns > 0) return _columns;
    // The last column needs no spacing after it, so one spacing is added: 320 wide with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a column.
    const float room = rectTransform().size().x - _padding.along(0) + _spacing.x + 0.001f;
    return clamp(floorToInt(room / (_cellSize.x + _spacing.x)), 1, 1000);
}

int GridLayout::rows() const {
    return (int(rectChildren().size()) + columns() - 1) / columns();
}

float GridLayout::lengthOf(int cells, int axis) const {
    return cells > 0 ? float(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

void GridLayout::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    const float width = lengthOf(std::max(_columns, 1), 0) + _padding.along(0);
    setLayoutInputForAxis({width, width}, 0);
}

void GridLayout::calculateLayoutInputVertical() {
    const float height = lengthOf(rows(), 1) + _padding.along(1);
    setLayoutInputForAxis({height, height}, 1);
}

void GridLayout::setCells(int axis) {
    const int count = int(rectChildren().size()), across = columns(), down = rows();
    for (int i = 0; i < count; ++i) {
        // With seven children in three columns, row 2 holds min(3, 7 - 6) = 1 cell, which is then
        // aligned as a row of one.
        const int row = i / across, inRow = _alignLastRow ? std::min(across, count - row * across) : across;
        const float start = startOffset(axis, lengthOf(axis == 0 ? inRow : down, axis));
        const float position = start + float(axis == 0 ? i % across : row) * (_cellSize[axis] + _spacing[axis]);
        if (const auto& child = rectChildren()[i]) setChildAlongAxis(*child, axis, position, _cellSize[axis]);
    }
}

} // namespace ys
