#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ys {

class ChainElement;
class Renderer;
class RigidBody;

/// The padlock of a chained door, which swings on a hinge.
class DoorLock : public Component {
public:
    void fields(Fields& f) override;
    /// Knocks it and the links beside it backwards.
    void addForce();
    void breakJoint();
    void hide();

private:
    float _force = 100;
    float _additionalForce = 2000; // for the links
    std::vector<Handle<RigidBody>> _targetRigidbodies;
    std::vector<Handle<Renderer>> _lockRenderers;
};

/// Two chains and a padlock: hits shake them, and in the end the chains snap and the lock bursts.
class DoorChainSystem : public Component {
public:
    void fields(Fields& f) override;
    void playTakeHitEffect();
    /// `onComplete` follows after the destroy delay, unless this is gone by then.
    void destroyDoorChain(Action onComplete);

private:
    void onStart() override;
    void burstLock();
    /// Hanging chains never quite come to rest, so they are only simulated for a while after a hit.
    void swingForAWhile();

    Handle<ChainElement> _leftChainElement, _rightChainElement;
    Handle<DoorLock> _doorLock;
    Handle<SceneObject> _parent;
    Handle<SceneObject> _lockParticleParent; // off until the burst
    Handle<SceneObject> _explosionPosition;
    std::vector<Handle<RigidBody>> _lockFragments;
    float _explosionForce = 2;
    float _explosionBackwardForce = 1;
    float _explosionRadius = 1;
    float _destroyDelay = 2;          // seconds
    float _intervalThreshold = 0.25f; // least seconds between two shakes
    std::vector<Handle<RigidBody>> _restingBodies;
    Tween _restCall;
    bool _busy = false;
    float _elapsedTime = 0; // of the last shake
};

} // namespace ys
