/*
 * Works out what a canvas takes over from those above it, and keeps the list of enabled canvases
 * that resizing and drawing go through. Sorting order and world space are looked up through the
 * parents at each call, so moving a canvas in the tree needs no update here.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/mask.h"
#include "engine/content/fields.h"

namespace ys {

REGISTER(Canvas);
REGISTER(CanvasGroup);
REGISTER(Mask);
REGISTER(RectMask);

void Canvas::fields(Fields& f) {
    f("sortingOrder", _sortingOrder)("worldSpace", _worldSpace);
}

int Canvas::sortingOrder() const {
    if (_sortingOrder) return *_sortingOrder;
    const auto parent = parentCanvas();
    return parent ? parent->sortingOrder() : 0;
}

Handle<Canvas> Canvas::parentCanvas() const {
    // The search begins one object up, so that a canvas does not find itself.
    const auto parent = object().parent();
    return parent ? parent->getComponentInParent<Canvas>() : nullptr;
}

bool Canvas::isWorldSpace() const {
    const auto parent = parentCanvas();
    // Only the topmost canvas decides; the setting of a nested one has no effect.
    return parent ? parent->isWorldSpace() : _worldSpace;
}

void Canvas::onAwake() {
    if (!getComponent<RectTransform>() && !_worldSpace) rectTransform().stretch();
}

void Canvas::onEnable() {
    fitScreen();
    systemOf<CanvasSystem>().canvases.push_back(this);
}

void Canvas::onDisable() {
    // The list holds plain pointers, so a canvas must leave it before it is gone.
    std::erase(systemOf<CanvasSystem>().canvases, this);
}

void CanvasGroup::fields(Fields& f) {
    f("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
    f("ignoreParentGroups", ignoreParentGroups);
}

void Mask::fields(Fields& f) {
    f("inverted", inverted)("showGraphic", showGraphic);
}

} // namespace ys
