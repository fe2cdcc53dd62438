#include "engine/canvas/fitters.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"

namespace ys {

REGISTER(SizeFitter);
REGISTER(AspectFitter);

void SizeFitter::fields(Fields& f) {
    f("width", _width)("height", _height);
}

void SizeFitter::fit(int axis) {
    if (axis == 0 ? _width : _height)
        RectTransform::of(object()).setSize(axis, Layout::sizeOf(object(), axis).preferred);
}

void AspectFitter::fields(Fields& f) {
    f("mode", _mode)("ratio", _ratio);
}

void AspectFitter::setRatio(float ratio) {
    _ratio = ratio;
    Layout::markDirty(object());
}

void AspectFitter::fit(int) {
    if (_ratio <= 0) return;
    RectTransform& rect = RectTransform::of(object());
    if (_mode == AspectMode::WidthControlsHeight) return rect.setSize(1, rect.size().x / _ratio);
    if (_mode == AspectMode::HeightControlsWidth) return rect.setSize(0, rect.size().y * _ratio);
    const Vec2 room = rect.parentRect().size();
    const float width = (room.x < room.y * _ratio) == (_mode == AspectMode::FitInParent) ? room.x : room.y * _ratio;
    rect.setAnchors({0, 0}, {1, 1}); // so that it hears of the parent's changes
    rect.setAnchoredPosition({});
    rect.setSize({width, width / _ratio});
}

} // namespace ys
