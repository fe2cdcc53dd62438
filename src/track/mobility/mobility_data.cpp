/*
 * Moves an object that embeds this data, relative to the runner. Initialize has to come first,
 * because Update does nothing until both transforms are bound. A walk starts when the runner is
 * near or on a hit, and thieves first gather round the object before they carry it. From then on
 * IsWalking gates each step, either towards the stop position or along a direction that flips at
 * the road boundaries. Hidden objects take a branch of their own in Update.
 */
#include "track/mobility/mobility_data.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "run/flow/game_manager.h"
#include "run/ultimates/ultimate_manager.h"
#include "track/mobility/thief.h"
#include "track/props/object_creator.h"

#include <algorithm>

namespace ys {

namespace {

constexpr float hidingDepth = 6;
constexpr float arrivalDistance = 0.1f;
constexpr float gatherSeconds = 0.5f;

} // namespace

void MobilityData::fields(Fields& f) {
    f("_shouldWalk", _shouldWalk)("_walkAnimationSpeedFactor", _walkAnimationSpeedFactor)("_speedFactor", _speedFactor);
    f("_moveDirection", _moveDirection)("_hasStopPosition", _hasStopPosition)("_stopPosition", _stopPosition);
    f("_horizontalBoundaries", _horizontalBoundaries)("isHided", isHided)("hasThiefStickman", hasThiefStickman);
    f("bounds", bounds)("thiefCount", thiefCount)("_distanceToStartAction", _distanceToStartAction);
    f("_moveOnHit", _moveOnHit)("relativeToStart", relativeToStart);
}

void MobilityData::Initialize(Component& owner) {
    const auto runner = GameManager::moveController;
    if (!runner) return;
    _owner = owner;
    Transform = owner.object();
    PlayerTransform = runner->object();
    OriginalSpeed = runner->speed();

    // Must come before the object is lowered, or the stop position would count from 6 below its
    // place.
    if (relativeToStart) _stopPosition += Transform->position();
    if (isHided) {
        Transform->translate(Axis::up * -hidingDepth);
        _hasStopPosition = true;
        _moveDirection = Axis::up;
        // Takes over the object's own z, so the rise does not shift it along the track. The x and
        // y of the stop position stay as they were set.
        _stopPosition.z = Transform->position().z;
    }
    if (hasThiefStickman) createThieves();
}

void MobilityData::createThieves() {
    for (int i = 0; i < thiefCount; ++i) {
        // Spreads the thieves evenly: bounds of -1 and 1 with three thieves give -1, 0 and 1. The
        // max avoids a division by zero for a single thief, who gets bounds.x.
        const float x = lerp(bounds.x, bounds.y, float(i) / float(std::max(thiefCount - 1, 1)));
        _thievesTargetPositions.emplace_back(x, 0, -0.5f);
        const auto thief = _thieves.emplace_back(ObjectCreator::createThiefStickman());
        thief->onDead.add(_owner, [this] { CheckThieves(); });
        thief->object().setParent(Transform);
        // Each thief starts half as far out again as its target, 0.25 further back and turned
        // round; gatherThieves closes that gap.
        thief->object().setLocalPosition({1.5f * x, 0, -0.75f});
        thief->object().rotate({0, 180, 0});
    }
}

bool MobilityData::IsInDistance() const {
    return Transform && PlayerTransform &&
           glm::distance(Transform->position(), PlayerTransform->position()) < _distanceToStartAction;
}

void MobilityData::Update() {
    if (!Transform || !PlayerTransform) return;
    if (!IsWalking && _shouldWalk && !_moveOnHit && IsInDistance()) {
        if (hasThiefStickman)
            gatherThieves();
        else
            startWalking();
    }
    if (isHided) {
        // Distance alone is enough here, without _shouldWalk. Once walking, the object keeps
        // rising even if the runner moves out of range.
        if (IsInDistance()) startWalking();
        if (IsWalking && _hasStopPosition) walkToStopPosition();
        return;
    }
    if (!IsWalking || !_shouldWalk) return;
    if (_hasStopPosition)
        walkToStopPosition();
    else
        Transform->translate(_moveDirection * stepLength());
    reverseAtBoundaries();
}

void MobilityData::gatherThieves() {
    // Update comes here on every step until walking starts, so only the first call may build the
    // sequence.
    if (std::exchange(_areThievesGathering, true)) return;
    const Sequence gathering = sequence(_owner);
    for (std::size_t i = 0; i < _thieves.size(); ++i) {
        const auto thief = _thieves[i];
        if (!thief) continue;
        // Everything is inserted at time 0, so all thieves move and turn together, and the walk
        // starts when the whole sequence is done.
        gathering.insert(0,
                         tweenLocalMove(thief->object(), _thievesTargetPositions[i], gatherSeconds).onComplete([thief] {
                             thief->run();
                         }));
        gathering.insert(0, tweenLocalRotate(thief->object(), Quat(), gatherSeconds));
    }
    gathering.onComplete([this] { startWalking(); });
}

void MobilityData::startWalking() {
    IsWalking = true;
    if (onMove) onMove();
}

float MobilityData::stepLength() const {
    // OriginalSpeed is the runner's speed as read in Initialize. With a speed of 5, a factor of 2,
    // no slow motion and a frame of 0.02 s, the step is 0.2.
    return Time::delta() * OriginalSpeed * _speedFactor * UltimateManager::globalSpeedFactor;
}

void MobilityData::walkToStopPosition() {
    const Vec3 position = moveTowards(Transform->position(), _stopPosition, stepLength());
    const bool hasArrived = glm::distance(position, _stopPosition) < arrivalDistance;
    Transform->setPosition(hasArrived ? _stopPosition : position);
    // Clearing _moveOnHit keeps a later hit from starting the walk again through OnHit.
    if (hasArrived) IsWalking = _moveOnHit = false;
}

void MobilityData::reverseAtBoundaries() {
    const float x = Transform->position().x;
    // After a turn the object may still be outside for a few frames. Without the pause of 0.1 s it
    // would flip on each of them and get stuck at the edge.
    if (_moveDirectionChanged || (x >= _horizontalBoundaries.minX && x <= _horizontalBoundaries.maxX)) return;
    _moveDirection.x = -_moveDirection.x;
    _moveDirectionChanged = true;
    delayedCall(_owner, 0.1f, [this] { _moveDirectionChanged = false; });
}

void MobilityData::OnHit() {
    if (onHit) onHit();
    if (_moveOnHit && !IsWalking && !hasThiefStickman) startWalking();
}

void MobilityData::CheckThieves() {
    // A thief whose handle has gone empty counts as dead, so a removed one cannot keep the object
    // carried.
    AreThievesDead = std::ranges::all_of(_thieves, [](const auto& thief) { return !thief || thief->isDead; });
    if (!AreThievesDead) return;
    // Makes stepLength return 0, which ends the carrying without touching IsWalking.
    _speedFactor = 0;
    hasThiefStickman = false;
}

} // namespace ys
