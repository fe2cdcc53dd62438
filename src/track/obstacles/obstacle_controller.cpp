/*
 * Charges years when the weapon touches an obstacle, and moves the saw, which keeps that contact
 * handling and adds spinning and sliding. The frame update and the forecast in xIn both go through
 * railPosition, so they agree on the path.
 */
#include "track/obstacles/obstacle_controller.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "framework/events/tags.h"
#include "run/ultimates/ultimate_manager.h"
#include "track/props/hits.h"

namespace ys {

REGISTER(ObstacleController);
REGISTER(ObstacleRotatingSaw);

void ObstacleController::fields(Fields& f) {
    f("_yearPenalty", _yearPenalty)("_isOneTime", _isOneTime)("connectedObstacles", connectedObstacles);
}

void ObstacleController::onStart() {
    hideFromAutoAim(object());
}

void ObstacleController::disable() {
    getComponent<Collider>()->setEnabled(false);
}

void ObstacleController::onTriggerEnter(Collider& other) {
    if (!other.hasTag(Tags::Weapon)) return;
    // Reads whether there was an earlier contact while marking this one. The first contact charges
    // in either mode; later ones charge only when _isOneTime is off.
    const bool isRepeat = std::exchange(_isHitTheWeapon, true);
    if (isRepeat && _isOneTime) return;
    chargeYears(*this, _yearPenalty);
    if (!isRepeat) return;
    for (const auto& obstacle : connectedObstacles)
        if (obstacle) obstacle->disable();
}

void ObstacleRotatingSaw::fields(Fields& f) {
    ObstacleController::fields(f);
    f("_rotatorObject", _rotatorObject)("_rotateSpeed", _rotateSpeed)("_rotDir", _rotDir);
    f("_moveable", _moveable)("_moveSize", _moveSize)("_moveSpeed", _moveSpeed);
}

float ObstacleRotatingSaw::xIn(float seconds) const {
    // Looks ahead without changing _phase. From phase 0, a _moveSpeed of 2 at full pace reaches
    // phase 1 after 0.5 s, about 0.84 of _moveSize.
    const float phase = _phase + _moveSpeed * seconds * UltimateManager::globalSpeedFactor;
    const SceneObject* rail = object().parent();
    const Vec3 along = railPosition(phase);
    return rail ? rail->toWorld(along).x : along.x;
}

Vec3 ObstacleRotatingSaw::railPosition(float phase) const {
    // Swings between -_moveSize and _moveSize round the parent's origin.
    return Axis::forward * _moveSize * std::sin(phase);
}

void ObstacleRotatingSaw::onUpdate() {
    // The phase is summed, so that the saw does not jump when slow motion begins or ends.
    const float delta = Time::delta() * UltimateManager::globalSpeedFactor;
    _phase += _moveSpeed * delta;
    _rotatorObject->rotate(_rotDir * _rotateSpeed * delta);
    // Replaces the whole local position, so an offset the saw was placed with inside its parent is
    // lost once it slides.
    if (_moveable) object().setLocalPosition(railPosition(_phase));
}

} // namespace ys
