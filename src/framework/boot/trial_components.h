#pragma once

#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"

// Components for trying the framework out in a scene of one's own.

namespace ys {

enum class CameraType;

/// A figure that runs in the direction in which the finger is dragged.
class StickManController : public Component {
public:
    void fields(Fields& f) override;
    void debug_switchCamera(CameraType type);

private:
    void onUpdate() override;
    void setRunning(bool running);

    float _speed = 1;
    Vec2 _anchorPoint;
    bool _isRunning = false;
};

/// Moves its object with tweens that rewind, restart and are killed on request.
class TweenTestScript : public Component {
public:
    void fields(Fields& f) override;

    Tween moveToTarget();
    void moveToTargetAutoRewind();
    void moveToTargetAutoRestart();
    void rewind() { rewindTweens(object()); }
    void restart() { restartTweens(object()); }
    void killTween() { killTweens(object()); }
    void resetPosition() { object().setPosition(_originalPosition); }

private:
    void onAwake() override { _originalPosition = object().position(); }

    float _duration = 2; // seconds
    Vec3 _targetPosition{0, 0, 1};
    Vec3 _originalPosition;
};

class TestDispatcher : public Behaviour {
public:
    void dispatchVideoLoadedEvent() const { dispatchEvent(Events::REWARDED_VIDEO_LOADED, "Test Network"); }
};

} // namespace ys
