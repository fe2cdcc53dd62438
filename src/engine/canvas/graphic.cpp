/*
 * Keeps the enabled graphics without a canvas above them in one list of the canvas system, updated
 * when they are enabled, disabled or given another parent.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/content/fields.h"

namespace ys {

void Graphic::fields(Fields& f) {
    f("color", _color)("raycastTarget", raycastTarget)("billboard", billboard)("sortingOrder", sortingOrder);
}

Rect Graphic::rect() const {
    const auto transform = getComponent<RectTransform>();
    return transform ? transform->rect() : Rect{};
}

void Graphic::onEnable() {
    setLoose(!getComponentInParent<Canvas>());
}

void Graphic::onDisable() {
    setLoose(false);
}

void Graphic::onParentChanged() {
    setLoose(activeAndEnabled() && !getComponentInParent<Canvas>());
}

void Graphic::setLoose(bool loose) {
    // The index doubles as the mark of membership, so repeated calls change nothing.
    if (loose == (_looseIndex >= 0)) return;
    auto& all = systemOf<CanvasSystem>().looseGraphics;
    if (loose) {
        _looseIndex = int(all.size());
        all.push_back(this);
        return;
    }
    // The last entry fills the gap and takes over its index, so removal needs no search.
    all[_looseIndex] = all.back();
    all.back()->_looseIndex = _looseIndex;
    all.pop_back();
    _looseIndex = -1;
}

} // namespace ys
