/*
 * Sets the object's size, on each axis that is switched on, to the preferred size Layout::sizeOf
 * gathers from its enabled components.
 */
#include "engine/canvas/fitters.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"

namespace ys {

REGISTER(SizeFitter);

void SizeFitter::fields(Fields& f) {
    f("width", _width)("height", _height);
}

void SizeFitter::fit(int axis) {
    if (axis == 0 ? _width : _height)
        RectTransform::of(object()).setSize(axis, Layout::sizeOf(object(), axis).preferred);
}

} // namespace ys
