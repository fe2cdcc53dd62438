/*
 * Runs a still obstacle, a turning one and two that swing in an endless tween. SwingingObstacle
 * decides when the loop begins, either in onStart or when the game state changes to GamePlay, and
 * creates it; Hammer and Barrier fill it in addSwings, using the shared addSwing for each move out
 * and back.
 */
#include "track/obstacles/simple_obstacles.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "framework/events/events.h"
#include "run/flow/game_state.h"
#include "track/props/triggers.h"

#include <stdexcept>

namespace ys {

REGISTER(TonObstacle);
REGISTER(Thorny);
REGISTER(Hammer);
REGISTER(Barrier);

void TonObstacle::onStart() {
    BaseProp::onStart();
    hideFromAutoAim(object());
}

void Thorny::fields(Fields& f) {
    BaseProp::fields(f);
    f("_rotatingTransform", _rotatingTransform)("_rotateSpeed", _rotateSpeed);
}

void Thorny::onStart() {
    BaseProp::onStart();
    hideFromAutoAim(object());
    hideFromAutoAim(*_rotatingTransform);
}

void Thorny::GlobalUpdate() {
    BaseProp::GlobalUpdate();
    // Scaled by the frame time, so _rotateSpeed is in degrees a second at any frame rate.
    if (AreThievesDead()) _rotatingTransform->rotate({0, 0, -_rotateSpeed * Time::delta()});
}

void SwingingObstacle::fields(Fields& f) {
    BaseProp::fields(f);
    f("_startWithLevel", _startWithLevel)("_startDelay", _startDelay)("_delay", _delay)("_duration", _duration);
}

void SwingingObstacle::onEnable() {
    BaseProp::onEnable();
    addListener(Events::ON_GAME_STATE_CHANGED, &SwingingObstacle::onGameStateChanged);
}

void SwingingObstacle::onDisable() {
    BaseProp::onDisable();
    removeAllListeners();
}

void SwingingObstacle::onStart() {
    BaseProp::onStart();
    if (!_startWithLevel) Initialize();
}

void SwingingObstacle::onGameStateChanged(GameState state) {
    if (state == GameState::GamePlay && _startWithLevel) Initialize();
}

void SwingingObstacle::Initialize() {
    // Each change to GamePlay can lead here again. Rewinding puts the arm back where the old loop
    // began, and killing that loop keeps two of them from turning the same arm.
    _sequence.rewindAndKill();
    _sequence = sequence(this).delay(_startDelay).loops(Forever);
    addSwings(_sequence);
}

// Appends one move out to the angles, which waits for _delay and ends in a bounce, and one back,
// which waits for the rest. Together they take _delay + rest + 2 * seconds. The way back ends at
// no local rotation, so that has to be the arm's resting pose.
void SwingingObstacle::addSwing(const Sequence& loop, SceneObject& arm, Vec3 angles, float seconds, float rest) const {
    loop.append(tweenLocalRotate(arm, euler(angles), seconds).delay(_delay).ease(Ease::OutBounce));
    loop.append(tweenLocalRotate(arm, Quat(), seconds).delay(rest));
}

void Hammer::fields(Fields& f) {
    SwingingObstacle::fields(f);
    f("_movingHammerTransform", _movingHammerTransform)("_colliderObject", _colliderObject);
}

void Hammer::onStart() {
    SwingingObstacle::onStart();
    hideFromAutoAim(*_colliderObject);
}

void Hammer::addSwings(const Sequence& loop) {
    // Half the duration each way, and no rest at the bottom: a _duration of 1 s and a _delay of 2
    // s repeat every 3 s.
    addSwing(loop, *_movingHammerTransform, {90, 0, 0}, _duration / 2, 0);
}

void Barrier::fields(Fields& f) {
    SwingingObstacle::fields(f);
    f("_movingBarrierTransform", _movingBarrierTransform)("_openDelay", _openDelay)("_barrierType", _barrierType);
}

void Barrier::onStart() {
    SwingingObstacle::onStart();
    hideFromAutoAim(object());
    // The trigger is optional, unlike the arm, which is used without a check.
    if (_customTrigger) hideFromAutoAim(_customTrigger->object());
}

void Barrier::addSwings(const Sequence& loop) {
    const auto fold = [&](float angle, float share) {
        addSwing(loop, *_movingBarrierTransform, {0, 0, angle}, _duration * share, _openDelay);
    };
    // The shares keep the turning time at _duration for each type. With 2 s, a single side takes 1
    // s each way, while Both folds to one side and then the other with four turns of 0.5 s. Both
    // also waits for _delay and _openDelay twice in a round.
    switch (_barrierType) {
    case BarrierType::Right: return fold(-90, 0.5f);
    case BarrierType::Left: return fold(90, 0.5f);
    case BarrierType::Both: fold(-90, 0.25f); return fold(90, 0.25f);
    }
    // The type is read from content, so a value outside the three cases stops here instead of
    // leaving a loop without swings.
    throw std::out_of_range("Unknown barrier type");
}

} // namespace ys
