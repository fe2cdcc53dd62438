#pragma once

#include "framework/events/behaviour.h"

namespace ys {

/// The plain obstacle: touching it costs years, and bullets pass through it.
class ObstacleController : public Behaviour {
public:
    void fields(Fields& f) override;
    /// Switches its collider off.
    void disable();

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

    int _yearPenalty = 5;
    bool _isOneTime = true;
    /// Disabled by every contact after the first, unless it costs years only once.
    std::vector<Handle<ObstacleController>> connectedObstacles;
    bool _isHitTheWeapon = false;
};

/// A spinning blade, which may slide to and fro along its parent's forward axis. The slide is no tween: its pace
/// follows slow motion from frame to frame.
class ObstacleRotatingSaw : public ObstacleController {
public:
    void fields(Fields& f) override;
    /// Whether it slides, and the world x it will have after this many seconds at the present pace.
    bool slides() const { return _moveable && _moveSize != 0 && _moveSpeed != 0; }
    float xIn(float seconds) const;

private:
    /// Where the rail puts the saw, in its parent, at a phase of its back and forth.
    Vec3 railPosition(float phase) const;

    void onUpdate() override;

    Handle<SceneObject> _rotatorObject;
    float _rotateSpeed = 0; // degrees a second
    Vec3 _rotDir;
    bool _moveable = false;
    float _moveSize = 0;
    float _moveSpeed = 0; // radians a second
    float _phase = 0;
};

} // namespace ys
