#pragma once

#include "framework/events/behaviour.h"

namespace ys {

class PlayerController;

enum class FrictionType { Fast, Slow };

/// The range of world x in which the runner steers.
struct RoadBoundary {
    void fields(Fields& f);

    float minX = -4;
    float maxX = 4;
};

/// Runs the player forward, steers it by dragging, and keeps it on the ground and off the separating walls.
class MoveController : public Behaviour {
public:
    void fields(Fields& f) override;

    /// Units a second, as authored.
    float forwardSpeed() const { return _forwardSpeed; }
    /// The same, slowed by the ultimates.
    float speed() const;
    float SpeedFactor() const { return _speedFactor; }
    void setSpeedFactor(float factor) { _speedFactor = factor; }
    const RoadBoundary& roadBoundaries() const { return _roadBoundaries; }

    void onFrictionRoad(bool enterStatus, FrictionType frictionType);
    void bounceBack();

    /// Kept by the props that throw the runner into the air.
    bool IsJumping = false;

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onStart() override { _initY = object().position().y; }
    void onUpdate() override;
    void onGameStatusChanged(GameState state);
    void onStairGateEntered(SceneObject& gate, Event<Handle<StairGate>>& event);
    float steer(float x);
    float keepOffWalls(float x) const;
    float followGround(float y) const;

    RoadBoundary _roadBoundaries;
    float _forwardSpeed = 10;
    float _obstacleEffectDistance = 5;
    float _fastSpeedFactor = 1.5f;
    float _slowSpeedFactor = 0.5f;
    float _groundOffsetY = 0;
    float _raycastRadius = 1;

    Handle<PlayerController> _playerController;
    Handle<Collider> _collider;
    /// The finger's screen x in the last frame; below 0 before the first touch.
    float _touchX = -1;
    float _speedFactor = 1;
    float _initY = 0;
    bool _onHitObstacle = false;
    bool _isArriveEndGame = false;
    bool _isControlEnabled = true;
};

} // namespace ys
