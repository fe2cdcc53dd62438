#pragma once

#include "framework/events/behaviour.h"
#include "run/bullets/bullet_type.h"

namespace ys {

class BasicAudioSO;
class ParticleSystem;
class PlayerController;

/// A turret that rides beside the weapon and fires volleys on its own. Without a player it is only a model.
class BasePetController : public Behaviour {
public:
    void fields(Fields& f) override;
    void init(Handle<PetSO> petSO);
    void bindPlayerController(Handle<PlayerController> player) { _playerController = player; }

protected:
    using Points = std::vector<Handle<SceneObject>>;

    void onUpdate() override;
    bool canFire() const { return _canFire; }

    /// `fireRate` is the seconds until the next volley.
    virtual void doShotEffect(float fireRate) = 0;
    /// Asked once for each volley.
    virtual Points getSpawnPoints() { return _bulletSpawnPoints; }
    virtual float getFireSpeedFactor() const { return 1; }
    virtual float getFirePowerFactor() const { return 1; }

    Points _bulletSpawnPoints;

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onGameStateChanged(GameState state);
    void fireVolley();

    BulletType _bulletType = BulletType::CannonLevel1;
    Handle<ParticleSystem> _muzzleVFX;
    Handle<BasicAudioSO> _shotSound;

    Handle<PlayerController> _playerController;
    float _fireRate = 0; // seconds between volleys
    float _lastFireTime = 0;
    bool _canFire = false;
};

} // namespace ys
