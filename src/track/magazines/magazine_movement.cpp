// How a magazine moves on the track: it walks, rises from the ground, or is carried off by thieves.
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "run/flow/game_manager.h"
#include "run/ultimates/ultimate_manager.h"
#include "track/magazines/magazine_object.h"
#include "track/mobility/thief.h"
#include "track/props/object_creator.h"

#include <algorithm>

namespace ys {

namespace {

constexpr float hidingDepth = 6;
constexpr float reachHeight = 2.5f; // an empty magazine further above or below the runner is not taken along
constexpr float leftBehindDepth = 2;
constexpr float arrivalDistance = 0.1f;

} // namespace

// Runs from onStart, once the movement record is bound. Without a runner _weapon stays empty, and
// onUpdate then does nothing.
void MagazineObject::prepareMovement() {
    if (const auto runner = GameManager::moveController) {
        _weapon = runner->object();
        _walkSpeed = runner->speed();
    }
    // This has to come before the sinking below, so that the stop height is measured from the
    // placed position. Placed at height 1 with a zero offset, the magazine stops at 1, sinks to -5
    // and later rises by 6.
    if (mobilityData.relativeToStart) mobilityData._stopPosition += object().position();
    if (mobilityData.isHided) {
        object().translate(Axis::up * -hidingDepth);
        mobilityData._hasStopPosition = true;
        mobilityData._moveDirection = Axis::up;
        // Taking its own z keeps the rise from drifting along the track.
        mobilityData._stopPosition.z = object().position().z;
        labelHolder().setActive(false);
    }
    if (mobilityData.hasThiefStickman) createThieves();
}

void MagazineObject::createThieves() {
    const int count = mobilityData.thiefCount;
    for (int i = 0; i < count; ++i) {
        // Spreads the thieves evenly between the bounds: three of them between -1 and 1 stand at
        // -1, 0 and 1. The max avoids a division by zero for a single thief, who stands at
        // bounds.x.
        const float x = lerp(mobilityData.bounds.x, mobilityData.bounds.y, float(i) / float(std::max(count - 1, 1)));
        _thievesTargetPositions.emplace_back(x, 0, -1.5f);
        const auto thief = _thieves.emplace_back(ObjectCreator::createThiefStickman());
        thief->onDead.add(this, [this] { checkThieves(); });
        thief->object().setParent(&object());
        thief->object().setLocalPosition({1.5f * x, 0, -2.25f});
        thief->object().rotate({0, 180, 0});
    }
}

void MagazineObject::checkThieves() {
    // A thief that no longer exists counts as dead. Once all are, the magazine halts and begins to
    // accept bullets.
    _areThievesDead = std::ranges::all_of(_thieves, [](const auto& thief) { return !thief || thief->isDead; });
    if (_areThievesDead) mobilityData._speedFactor = 0;
}

void MagazineObject::onUpdate() {
    if (!_isActive || _isBlockActive || !_weapon) return;
    const Vec3 runner = _weapon->position();
    const Vec3 fromRunner = object().position() - runner;
    // Passed by the runner: a magazine that has caught a bullet leaves at any height, an untouched
    // one only from within reach.
    if (fromRunner.z < 0 && (_hasTakeTheAnyBullet || std::abs(fromRunner.y) < reachHeight)) {
        goToTheBand();
        return;
    }
    // A magazine with _moveOnHit ignores the distance and is set going by onGetValue.
    if (!_canMove && !mobilityData._moveOnHit && glm::length(fromRunner) < mobilityData._distanceToStartAction)
        wakeUp();
    if (_canMove) move();
    if (runner.z - object().position().z > leftBehindDepth) _isActive = false;
}

void MagazineObject::wakeUp() {
    if (!mobilityData.hasThiefStickman) {
        _canMove = true;
        if (mobilityData.isHided) labelHolder().setActive(true);
        return;
    }
    // The magazine can't move until the delay ends, so onUpdate calls this again each frame; the
    // check keeps the tweens from restarting.
    if (_wakeDelay) return;
    for (std::size_t i = 0; i < _thieves.size(); ++i) {
        const auto thief = _thieves[i];
        if (!thief || thief->isDead) continue;
        tweenLocalMove(thief->object(), _thievesTargetPositions[i], 0.5f).onComplete([thief] { thief->run(); });
        tweenLocalRotate(thief->object(), Quat(), 0.5f);
    }
    _wakeDelay = delayedCall(this, 0.4f, [this] { _canMove = true; });
}

void MagazineObject::move() {
    MobilityData& data = mobilityData;
    const float step = _walkSpeed * data._speedFactor * UltimateManager::globalSpeedFactor * Time::delta();
    if (data._hasStopPosition) {
        const Vec3 position = moveTowards(object().position(), data._stopPosition, step);
        const bool hasArrived = glm::distance(position, data._stopPosition) < arrivalDistance;
        object().setPosition(hasArrived ? data._stopPosition : position);
        // With _moveOnHit cleared, a later hit no longer sets it off.
        if (hasArrived) _canMove = data._moveOnHit = false;
    } else {
        object().translate(data._moveDirection * step);
    }

    const float x = object().position().x;
    // After a turn the magazine may still be outside the boundary for some frames. The half-second
    // hold keeps it from turning back on each of them.
    if (_moveDirectionChanged || (x >= data._horizontalBoundaries.minX && x <= data._horizontalBoundaries.maxX)) return;
    data._moveDirection.x = -data._moveDirection.x;
    _moveDirectionChanged = true;
    delayedCall(this, 0.5f, [this] { _moveDirectionChanged = false; });
}

} // namespace ys
