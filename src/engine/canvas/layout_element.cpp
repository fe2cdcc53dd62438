/*
 * Ties the size wishes to their content keys and answers for one axis at a time: 0 gives the three
 * widths, any other number the three heights.
 */
#include "engine/canvas/layout_element.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(LayoutElement);

void LayoutElement::fields(Fields& f) {
    f("ignore", _ignoreLayout)("minWidth", _minWidth)("minHeight", _minHeight);
    f("preferredWidth", _preferredWidth)("preferredHeight", _preferredHeight);
    f("flexibleWidth", _flexibleWidth)("flexibleHeight", _flexibleHeight);
}

LayoutSize LayoutElement::layoutSize(int axis) const {
    if (axis == 0) return {_minWidth, _preferredWidth, _flexibleWidth};
    return {_minHeight, _preferredHeight, _flexibleHeight};
}

} // namespace ys
