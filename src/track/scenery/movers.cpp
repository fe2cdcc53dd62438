/*
 * Moves scenery by a handful of independent components. The largest keeps a list of spawned
 * copies: a timer adds a batch, each copy is steered towards its waypoint and given a new one on
 * arrival, and it is destroyed when its time is up. Two others float by tweens, one by chaining a
 * new move to the end of the last, the other by looping a single one. The last two write the
 * position or rotation of their own object frame by frame.
 */
#include "track/scenery/movers.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "run/flow/game_manager.h"
#include "run/player/move_controller.h"

namespace ys {

REGISTER(EnvironmentObjectMover);
REGISTER(FloatingObjectSpherical);
REGISTER(FloatingObjectVertical);
REGISTER(PlayerFollower);
REGISTER(TransformRotator);

void EnvironmentObjectMover::fields(Fields& f) {
    f("_objectTemplate", _objectTemplate)("_size", _size)("_direction", _direction)("_spawnRadius", _spawnRadius);
    f("_speed", _speed)("_spawnTime", _spawnTime)("_spawnCount", _spawnCount)("_destroyTime", _destroyTime);
    f("_checkDistance", _checkDistance)("_newPathDistance", _newPathDistance)("_newPathRadius", _newPathRadius);
}

void EnvironmentObjectMover::Spawn() {
    const auto copy = instantiate(_objectTemplate, &object());
    copy->setLocalPosition(Random::insideUnitSphere() * _spawnRadius);
    copy->setLocalScale(_size.random());
    // The reference from emplace_back is good only until the list grows again, so the first
    // waypoint is worked out at once.
    CalculateNewPosition(_objects.emplace_back(ObjectData{copy, {}, _speed.random()}));
}

void EnvironmentObjectMover::CalculateNewPosition(ObjectData& data) const {
    if (!data.transform) return;
    // Measured from the mover, so that the way is the same wherever along the track it stands.
    const Vec3 origin = object().position();
    // Progress along the way is kept and only added to: an object 12 ahead of the mover that draws
    // 5 aims for 17 ahead, before the stray. Sideways drift is left out, so it does not build up
    // from waypoint to waypoint. This counts on a _direction of length 1.
    const float along = glm::dot(_direction, data.transform->position() - origin) + _newPathDistance.random();
    const Vec3 stray = Random::insideUnitSphere();
    data.targetPosition = origin + _direction * along + stray * _newPathRadius.random();
}

void EnvironmentObjectMover::onUpdate() {
    _currentSpawnTime -= Time::delta();
    if (_currentSpawnTime <= 0) {
        for (int count = 0; count < _spawnCount; ++count) Spawn();
        // Drawn afresh after each batch, so the gaps between batches vary within the range.
        _currentSpawnTime = _spawnTime.random();
    }
    for (auto data = _objects.begin(); data != _objects.end(); ++data) {
        data->totalTime += Time::delta();
        if (!data->transform || data->totalTime >= _destroyTime) {
            if (data->transform) data->transform->destroy();
            _objects.erase(data); // one a frame at most; the younger ones wait
            // Erasing invalidates the iterator, so the loop must not go on with it.
            break;
        }
        steer(*data);
    }
}

void EnvironmentObjectMover::steer(ObjectData& data) const {
    SceneObject& drifter = *data.transform;
    // Checked before the step, so that an object that has arrived already moves towards its next
    // waypoint in this frame.
    if (glm::distance(drifter.position(), data.targetPosition) < _checkDistance) CalculateNewPosition(data);
    const float step = data.speed * Time::delta();
    drifter.setPosition(moveTowards(drifter.position(), data.targetPosition, step));
    const Vec3 heading = data.targetPosition - drifter.position();
    // Exactly on the target there is no direction to look in, and the old rotation stays.
    if (heading != Vec3()) drifter.setRotation(rotateTowards(drifter.rotation(), lookRotation(heading), step));
}

void FloatingObjectSpherical::fields(Fields& f) {
    f("_duration", _duration)("_radius", _radius);
}

void FloatingObjectSpherical::ChangeTargetPosition() {
    _tween.kill();
    // Targets are measured from the place of waking and not from the present one, so the moves
    // never add up to more than _radius away from it.
    _tween = tweenMove(object(), _initialPosition + Random::insideUnitSphere() * _radius, _duration)
                 .ease(Ease::InOutSine)
                 .link(this)
                 .onComplete([this] { ChangeTargetPosition(); });
}

void FloatingObjectVertical::fields(Fields& f) {
    f("_duration", _duration)("_distance", _distance);
}

void FloatingObjectVertical::Play() {
    _tween.kill();
    // The random delay puts neighbours out of step. Yoyo runs between the starting height and
    // _distance above it.
    _tween = tweenMoveY(object(), object().position().y + _distance, _duration)
                 .delay(Random::value())
                 .ease(Ease::InOutSine)
                 .loops(Forever, LoopType::Yoyo);
}

void PlayerFollower::fields(Fields& f) {
    f("_followX", _followX)("_followY", _followY)("_followZ", _followZ);
}

void PlayerFollower::onEnable() {
    addListener(Events::LEVEL_LOADED, [this] { _player = GameManager::moveController->object(); });
}

void PlayerFollower::onLateUpdate() {
    // There is no runner to follow until the level-loaded event has supplied one.
    if (!_player) return;
    const Vec3 own = object().position();
    const Vec3 runner = _player->position();
    object().setPosition({_followX ? runner.x : own.x, _followY ? runner.y : own.y, _followZ ? runner.z : own.z});
}

void TransformRotator::fields(Fields& f) {
    f("_rotateDir", _rotateDir)("_rotateSpeed", _rotateSpeed);
}

void TransformRotator::onUpdate() {
    object().rotate(_rotateDir * (_rotateSpeed * Time::delta()));
}

} // namespace ys
