/*
 * Slides a fill image between two x positions to show a value, and in each late update places the
 * bar where the focus point plus its offset falls on the screen. setData comes first, since it
 * supplies the maximum.
 */
#include "ui/hud/ui_health_bar.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"

namespace ys {

REGISTER(UIHealthBar);

void UIHealthBar::fields(Fields& f) {
    f("_filledImage", _filledImage)("_container", _container)("_boundaries", _boundaries);
}

void UIHealthBar::setData(float maxValue, SceneObject& focusPoint, Vec3 offset) {
    _maxValue = maxValue;
    _focusPoint = focusPoint;
    _offset = offset;
    setProgress(maxValue);
}

void UIHealthBar::setProgress(float value) {
    _container->setActive(value != _maxValue);
    // With a maximum of 50, a value of 25 puts the fill halfway between minX and maxX.
    const float x = lerp(_boundaries.minX, _boundaries.maxX, inverseLerp(0, _maxValue, value));
    _filledImage->setAnchoredPosition({x, _filledImage->anchoredPosition().y});
}

void UIHealthBar::onLateUpdate() {
    const auto camera = Camera::main();
    if (camera && _focusPoint)
        object().setPosition(Vec3(Vec2(camera->worldToScreenPoint(_focusPoint->position() + _offset)), 0));
}

} // namespace ys
