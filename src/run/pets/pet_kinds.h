#pragma once

#include "engine/scene/layer.h"
#include "engine/tween/tween.h"
#include "run/pets/base_pet_controller.h"

namespace ys {

class BlendShapes;

/// The plain pet, which puffs itself up with each shot.
class PetController : public BasePetController {
public:
    void fields(Fields& f) override;

private:
    void doShotEffect(float fireRate) override;

    Handle<BlendShapes> _skinnedMeshRenderer;
    bool _isShooting = false;
};

/// A pet that a shot kicks back.
class RecoilPetController : public BasePetController {
public:
    void fields(Fields& f) override;

private:
    void doShotEffect(float fireRate) override;

    Handle<SceneObject> _recoilObject;
    bool _isRecoil = false;
};

/// Fires from two barrels.
class PetDoubleController : public RecoilPetController {};

/// Hits harder.
class PetBerthaController : public RecoilPetController {
public:
    void fields(Fields& f) override;

private:
    float getFirePowerFactor() const override { return _powerFactor; }

    float _powerFactor = 2;
};

/// Its bullets fly faster.
class PetRapidController : public RecoilPetController {
public:
    void fields(Fields& f) override;

private:
    float getFireSpeedFactor() const override { return _speedFactor; }

    float _speedFactor = 2;
};

/// Fires straight ahead and from one other point, chosen at random.
class PetShotGunController : public RecoilPetController {
public:
    void fields(Fields& f) override;

private:
    Points getSpawnPoints() override;

    Handle<SceneObject> _centerSpawnPoint;
};

/// Turns to the nearest target on the road ahead.
class PetSniperController : public RecoilPetController {
public:
    void fields(Fields& f) override;

private:
    void onUpdate() override;
    Vec3 directionToTarget() const;

    float _detectionRadius = 4; // it looks four times as far ahead
    LayerMask _shotingLayer;
};

/// Fires from three barrels that spin.
class PetTripleController : public BasePetController {
public:
    void fields(Fields& f) override;

private:
    void onUpdate() override;
    void doShotEffect(float) override {}

    Handle<SceneObject> _rotatingObject;
    float _rotateSpeed = 360; // degrees a second
    float _angle = 0;
};

} // namespace ys
