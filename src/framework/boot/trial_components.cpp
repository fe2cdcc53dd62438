/*
 * Small components for trying out input, cameras, tweens and events by hand. StickManController
 * turns a drag into a heading and a velocity, and changes its animation when running starts or
 * ends. TweenTestScript builds its variants on moveToTarget() and adds callbacks that rewind or
 * restart the move.
 */
#include "framework/boot/trial_components.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/transform_tweens.h"
#include "framework/cameras/base_camera_manager.h"
#include "framework/cameras/camera_type.h"
#include "platform/log.h"

namespace ys {

REGISTER(StickManController);
REGISTER(TweenTestScript);
REGISTER(TestDispatcher);

void StickManController::fields(Fields& f) {
    f("_speed", _speed);
}

void StickManController::debug_switchCamera(CameraType type) {
    // Needs a camera manager in the scene, and throws if no camera has this type.
    BaseCameraManager<CameraType>::instance()->switchCamera(type);
}

// Not in the physics step, which would miss the frame of a press now and then.
void StickManController::onUpdate() {
    if (Input::mouseButtonDown()) {
        _anchorPoint = Input::mousePosition();
    } else if (Input::mouseButtonUp()) {
        setRunning(false);
        getComponent<RigidBody>()->setVelocity({});
    } else if (Input::mouseButton()) {
        const Vec2 drag = normalized(Input::mousePosition() - _anchorPoint);
        // Without a drag there is no direction to face, so the figure keeps its heading. A drag
        // from (100, 100) to (100, 150) gives (0, 1) and turns it towards (0, 0, 1).
        if (drag != Vec2()) object().setRotation(lookRotation({drag.x, 0, drag.y}));
        getComponent<RigidBody>()->setVelocity(object().forward() * _speed);
        // Only on the change, as this branch runs every frame and would begin a new cross-fade
        // each time.
        if (!_isRunning) setRunning(true);
    }
}

void StickManController::setRunning(bool running) {
    _isRunning = running;
    getComponentInChildren<Animator>()->crossFade(running ? "run" : "idle", 0.25f);
}

void TweenTestScript::fields(Fields& f) {
    f("_duration", _duration)("_targetPosition", _targetPosition);
}

Tween TweenTestScript::moveToTarget() {
    return tweenMove(object(), _targetPosition, _duration).link(*this);
}

void TweenTestScript::moveToTargetAutoRewind() {
    // Keeps the tween after it completes, so that the callback still has something to rewind.
    const Tween move = moveToTarget().keepAlive();
    move.onComplete([move] { move.rewind(); }).onRewind([] { Log::info("[TweenTestScript] OnRewind called."); });
}

void TweenTestScript::moveToTargetAutoRestart() {
    const Tween move = moveToTarget().keepAlive();
    // Each completion starts the move again, so it repeats until the tween is killed.
    move.onComplete([move] { move.restart(); });
}

} // namespace ys
