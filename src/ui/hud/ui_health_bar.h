#pragma once

#include "run/player/move_controller.h"

namespace ys {

class RectTransform;

/// A bar on the screen that follows a point of the world. It is hidden while it is full.
class UIHealthBar : public Component {
public:
    void fields(Fields& f) override;
    void setData(float maxValue, SceneObject& focusPoint, Vec3 offset);
    void setProgress(float value);

private:
    void onLateUpdate() override;

    Handle<RectTransform> _filledImage;
    Handle<SceneObject> _container;
    RoadBoundary _boundaries; // the fill's x when empty and when full
    Handle<SceneObject> _focusPoint;
    Vec3 _offset;
    float _maxValue = 1;
};

} // namespace ys
