#pragma once

#include "engine/render/material.h"
#include "track/protectors/door_protector_controller.h"

namespace ys {

class BlendShapes;
class FractureBody;
class FractureBomb;
class MeshRenderer;
class ParticleSystem;
class RigidBody;

/// Two chains and a padlock, which the DoorChainSystem beside it moves.
class ChainProtector : public DoorProtectorController {
public:
    void fields(Fields& f) override;
    void parentIsDestroyed() override;

private:
    float getHealth() const override;
    void onDamaged(float percent, float firePower) override;
    void onBroken() override;

    Handle<ParticleSystem> _hitParticle;
};

/// A vault door whose wheel spins while it is shot at. It throws its wheel off and stays, open.
class VaultProtector : public DoorProtectorController {
public:
    void fields(Fields& f) override;

private:
    float getHealth() const override;
    void onUpdate() override;
    void onDestroy() override;
    void onDamaged(float percent, float firePower) override;
    void onBroken() override;

    Handle<SceneObject> _rotateObject;
    Handle<BlendShapes> _leftDoor, _rightDoor; // shape 0 opens them
    std::vector<Handle<RigidBody>> _destroyObjects;
    Handle<ParticleSystem> _destroyParticle;
    float _forceStrength = 0;
    float _torqueStrength = 0;
    float _speedRatio = 0; // turns of the wheel a second
};

/// A block that cracks and crumbles from the top down.
class CementProtector : public DoorProtectorController {
public:
    void fields(Fields& f) override;

private:
    float getHealth() const override;
    void onAwake() override;
    void onDamaged(float percent, float firePower) override;
    void onBroken() override;

    Handle<FractureBody> _fractureBody;
    Handle<FractureBomb> _fractureBomb;
    int _destractionSeed = 69;
    std::vector<Handle<MeshRenderer>> _renderers;
    Handle<ParticleSystem> _destroyParticle;
    MaterialRef _material; // shared by all its pieces
};

} // namespace ys
