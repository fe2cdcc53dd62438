#pragma once

#include "engine/core/signal.h"
#include "run/player/move_controller.h"

namespace ys {

class Thief;

/// How a track object moves: it walks freely or to a point, rises from the ground, or is carried off by thieves. Its
/// owner embeds it, initializes it where it will stay, steps it and forwards its hits.
class MobilityData {
public:
    void fields(Fields& f);

    /// Binds it to the owner's object and to the runner, hides the object and makes the thieves. Without a runner it
    /// stays inert.
    void Initialize(Component& owner);
    void Update();
    void OnHit();
    bool IsInDistance() const;
    void CheckThieves();
    /// Living thieves hold it.
    bool isCarried() const { return hasThiefStickman && !AreThievesDead; }

    bool _shouldWalk = false;
    float _walkAnimationSpeedFactor = 1;
    float _speedFactor = 1; // of the runner's speed
    Vec3 _moveDirection;
    bool _hasStopPosition = false;
    Vec3 _stopPosition;                 // in the world
    RoadBoundary _horizontalBoundaries; // where free walking turns round
    bool isHided = false;
    bool hasThiefStickman = false;
    Vec2 bounds; // the local x of the first and the last thief
    int thiefCount = 0;
    float _distanceToStartAction = 0;
    bool _moveOnHit = false;
    /// The stop position counts from where the object starts, so that it holds wherever a level puts the object.
    bool relativeToStart = false;

    Handle<SceneObject> Transform;
    Handle<SceneObject> PlayerTransform;
    bool IsWalking = false;
    float OriginalSpeed = 0;
    bool AreThievesDead = false;
    /// Walking starts.
    Action onMove;
    Action onHit;

private:
    void createThieves();
    void gatherThieves();
    void startWalking();
    void walkToStopPosition();
    void reverseAtBoundaries();
    float stepLength() const;

    Handle<Component> _owner;
    std::vector<Handle<Thief>> _thieves;
    std::vector<Vec3> _thievesTargetPositions;
    bool _areThievesGathering = false;
    bool _moveDirectionChanged = false;
};

} // namespace ys
