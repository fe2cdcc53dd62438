#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"
#include "framework/util/ranged_float.h"

namespace ys {

/// Sends birds, balloons or the like drifting along a direction, each from one random waypoint to the next.
class EnvironmentObjectMover : public Component {
public:
    struct ObjectData {
        Handle<SceneObject> transform;
        Vec3 targetPosition;
        float speed = 0;     // units, and degrees, a second
        float totalTime = 0; // its age
    };

    void fields(Fields& f) override;
    virtual void Spawn();
    virtual void CalculateNewPosition(ObjectData& data) const;

private:
    void onStart() override { _currentSpawnTime = _spawnTime.random(); }
    void onUpdate() override;
    void steer(ObjectData& data) const;

    Template<> _objectTemplate;
    RangedFloat _size = 1;
    Vec3 _direction = Axis::forward;
    float _spawnRadius = 0;
    RangedFloat _speed;
    RangedFloat _spawnTime; // seconds between spawns
    int _spawnCount = 1;
    float _destroyTime = 0;   // the lifetime
    float _checkDistance = 0; // at which a waypoint counts as reached
    RangedFloat _newPathDistance;
    RangedFloat _newPathRadius;

    float _currentSpawnTime = 0;
    std::vector<ObjectData> _objects;
};

/// Wanders within a sphere about the place where it woke.
class FloatingObjectSpherical : public Component {
public:
    void fields(Fields& f) override;
    void ChangeTargetPosition();

private:
    void onAwake() override { _initialPosition = object().position(); }
    void onStart() override { ChangeTargetPosition(); }

    float _duration = 6; // of each move
    float _radius = 0.75f;
    Vec3 _initialPosition;
    Tween _tween;
};

/// Rises and sinks for ever, out of step with its neighbours.
class FloatingObjectVertical : public Component {
public:
    void fields(Fields& f) override;
    void Play();

private:
    void onStart() override { Play(); }

    float _duration = 3; // of each way
    float _distance = 2;
    Tween _tween;
};

/// Keeps level with the runner on the chosen axes.
class PlayerFollower : public Behaviour {
public:
    void fields(Fields& f) override;

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onLateUpdate() override;

    bool _followX = false, _followY = false, _followZ = false;
    Handle<SceneObject> _player;
};

/// Turns about its own axes.
class TransformRotator : public Component {
public:
    void fields(Fields& f) override;

private:
    void onUpdate() override;

    Vec3 _rotateDir;
    float _rotateSpeed = 0; // degrees a second
};

} // namespace ys
