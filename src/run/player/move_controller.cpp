/*
 * Drives the runner along the road: sideways by dragging, forward by speed, and up or down by the
 * ground. Each frame onUpdate reads the position once, passes x through steer and y through
 * followGround, advances z and writes the result back. Events switch parts of this off: an
 * obstacle stops the forward motion during its bounce, a stair gate takes the steering, and
 * arriving at the end-game weapon stops the movement. A negative _touchX means that no earlier
 * finger position is known, so the next drag starts from zero.
 */
#include "run/player/move_controller.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/transform_tweens.h"
#include "framework/events/tags.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_manager.h"
#include "run/player/player_controller.h"
#include "run/ultimates/ultimate_manager.h"
#include "ui/hud/ui_year_controller.h"
#include "ui/input/cross_input.h"

namespace ys {
namespace {

/// A drag of this many pixels to the right in one frame is no tap.
constexpr float THRESHOLD_ASSUME_MOVEMENT = 5;
/// Road widths for a drag across the whole screen.
constexpr float steeringGain = 1.5f;

} // namespace

REGISTER(MoveController);

void RoadBoundary::fields(Fields& f) {
    f("minX", minX)("maxX", maxX);
}

void MoveController::fields(Fields& f) {
    f("_roadBoundaries", _roadBoundaries)("_forwardSpeed", _forwardSpeed);
    f("_obstacleEffectDistance", _obstacleEffectDistance)("_fastSpeedFactor", _fastSpeedFactor);
    f("_slowSpeedFactor", _slowSpeedFactor)("_groundOffsetY", _groundOffsetY)("_raycastRadius", _raycastRadius);
}

// Leaves out the friction factor, which onUpdate multiplies in separately.
float MoveController::speed() const {
    return _forwardSpeed * UltimateManager::globalSpeedFactor;
}

void MoveController::onAwake() {
    _playerController = getComponent<PlayerController>();
    _collider = getComponent<Collider>();
}

void MoveController::onEnable() {
    addListener(Events::ON_HIT_OBSTACLE, [this] {
        // Holds back the forward motion until the bounce ends; otherwise onUpdate would keep
        // adding to z against the tween.
        _onHitObstacle = true;
        bounceBack();
    });
    addListener(Events::ON_GAME_STATE_CHANGED, &MoveController::onGameStatusChanged);
    addListener(Events::ON_ARRIVE_ENDGAME_WEAPON, [this] { _isArriveEndGame = true; });
    addListener(Events::ON_STAIRGATE_ENTERED, &MoveController::onStairGateEntered);
    addListener(Events::ON_STAIRGATE_EXIT, [this] {
        _isControlEnabled = true;
        _touchX = -1; // the finger has moved on meanwhile, and the runner must not jump after it
    });
}

void MoveController::onUpdate() {
    if (GameManager::isPause) {
        _touchX = -1; // or the runner would jump to wherever the finger is when the pause ends
        return;
    }
    // Comes before the running test, so the year marker is updated in states where the runner
    // stands still too.
    if (const auto marker = _playerController->uiYearController()) marker->update();
    if (!GameManager::isRunning() || _isArriveEndGame) return;

    Vec3 position = object().position();
    if (_isControlEnabled) position.x = steer(position.x);
    // Height is followed even while steering is off or a bounce is running.
    position.y = followGround(position.y);
    if (!_onHitObstacle) position.z += Time::delta() * speed() * _speedFactor;
    object().setPosition(position);
}

float MoveController::steer(float x) {
    const float touchX = CrossInput::mousePosition().x;
    // While time stands still, as under an ad, a drag must not steer.
    if (CrossInput::GetMouseButtonDown() || Time::scale() == 0) _touchX = touchX;
    if (!CrossInput::GetMouseButton()) return x;

    // A drag is the change since the last frame, not the distance from where the finger went down.
    // After a reset it is zero for one frame, and the line below then takes the finger's place as
    // the new start.
    const float drag = _touchX < 0 ? 0 : touchX - _touchX;
    _touchX = touchX;
    if (drag >= THRESHOLD_ASSUME_MOVEMENT) UltimateManager::instance()->resetActivation();
    const auto [minX, maxX] = _roadBoundaries;
    // On a road from -2 to 2 and a screen 1000 pixels wide, a drag of 100 moves the runner 100 *
    // 1.5 * 4 / 1000 = 0.6. Dividing by the screen width makes the same share of any screen steer
    // equally far. Walls are applied after the road's edges, so they have the last word.
    return keepOffWalls(clamp(x + drag * steeringGain * (maxX - minX) / Screen::width(), minX, maxX));
}

float MoveController::keepOffWalls(float x) const {
    static const LayerMask walls = LayerMask::of({Layers::SeperatingWall});
    const Vec3 here = object().position();
    const auto near = Physics::overlapSphere(here, _raycastRadius, walls);
    if (near.empty()) return x;
    const float wallX = near.front()->object().position().x;
    // A wall at 0 with a size of 0.2 and a radius of 0.4 gives 0.2 + 0.2 = 0.4. A runner at -0.45
    // who wants to reach 0.3 is held at -0.4.
    const float clearance = near.front()->bounds().size().x + _raycastRadius * 0.5f;
    // The side is judged by where the runner is now, not by the wanted x, so that a wide drag does
    // not count as being past the wall already.
    return here.x < wallX ? std::min(x, wallX - clearance) : std::max(x, wallX + clearance);
}

float MoveController::followGround(float y) const {
    static const LayerMask ground = LayerMask::of({Layers::Ground});
    const auto hit = Physics::boxCast(_collider->bounds().center() + Vec3(1), object().localScale(), -object().up(),
                                      object().rotation(), Physics::unlimited, ground);
    // With no ground below, the runner's height is zero.
    if (!hit) return 0;
    const float target = hit->point.y + _groundOffsetY;
    // A drop of more than 0.1 is fallen at a constant speed, three times gravity's figure: 29.43
    // units a second for 9.81. Smaller gaps, and climbs of any height, are closed by the blend
    // below, which covers about half the gap in a frame of 1/60 second.
    if (y - target > 0.1f) return moveTowards(y, target, Time::delta() * 3 * std::abs(Physics::gravity().y));
    return lerp(y, target, Time::delta() * 32);
}

void MoveController::onFrictionRoad(bool enterStatus, FrictionType frictionType) {
    // The factor is replaced, not multiplied, so entering several roads does not build it up.
    // Leaving restores 1 whatever the type, and each type but Slow counts as fast on entry.
    _speedFactor = !enterStatus ? 1 : frictionType == FrictionType::Slow ? _slowSpeedFactor : _fastSpeedFactor;
}

// Moves the runner back over 0.3 seconds. The tween writes the whole position, x and y included,
// from the values at its start. The flag is cleared only at the end, which lets the forward motion
// resume.
void MoveController::bounceBack() {
    const Vec3 from = object().position();
    const Vec3 to = from - Axis::forward * _obstacleEffectDistance;
    tweenValue(this, from, to, 0.3f, [this](Vec3 position) { object().setPosition(position); }).onComplete([this] {
        _onHitObstacle = false;
    });
}

void MoveController::onGameStatusChanged(GameState state) {
    if (state == GameState::EndGame_Default) {
        const Vec3 here = object().position();
        // Sets the height outright, without the gradual approach of followGround, and keeps the
        // place on the road.
        object().setPosition({here.x, _initY, here.z});
    } else if (state == GameState::GameOver) {
        // Only a run that ends in the end game before the weapon is reached bounces the runner
        // here, and not on calendar levels.
        const bool lostEndGame = !_isArriveEndGame && GameManager::PrevGameState() == GameState::EndGame_Default;
        if (lostEndGame && !LevelManager::isCalendarLevel()) bounceBack();
    }
}

void MoveController::onStairGateEntered(SceneObject& gate, Event<Handle<StairGate>>&) {
    // Steering goes off first, so that a drag cannot pull against the slide to the gate's center.
    // It comes back with the exit event, not when the slide ends.
    _isControlEnabled = false;
    tweenMoveX(object(), gate.position().x, 0.15f).ease(Ease::Linear);
}

} // namespace ys
