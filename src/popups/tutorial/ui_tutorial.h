#pragma once

#include "engine/scene/component.h"

namespace ys {

class CanvasGroup;
class RectTransform;

/// A hint that runs by itself: a hand swings from side to side, and a gleam glides along an arrow.
class UITutorial : public Component {
public:
    void fields(Fields& f) override;
    /// Fades it out; then the hand stops.
    void closeTheTutorial();

private:
    void onStart() override;
    void onUpdate() override;
    void startGlide();

    Handle<CanvasGroup> _canvasGroup;
    Handle<RectTransform> _arrowImage;
    Handle<SceneObject> _handImage, _glide;
    float _speed = 2;            // radians a second
    float _glideDuration = 0.5f; // seconds
    float _glideDelay = 1;

    Vec3 _initialPos;
    bool _isAvailable = false;
};

} // namespace ys
