#pragma once

#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"
#include "run/weapons/auto_aim.h"
#include "run/weapons/weapon_finish.h"

namespace ys {

class BasicAudioSO;
class PlayerController;
class WeaponSO;

/// The top of a weapon. In a player's hand it fires at the run's interval, recoils, aims and spreads for the ultimates,
/// and falls over when the run is lost. Without a definition it is only a model.
class WeaponController : public Behaviour {
public:
    void fields(Fields& f) override;

    void bindPlayerController(Handle<PlayerController> player) { _playerController = player; }
    void setBindWeaponData(Handle<WeaponSO> weapon) { _weaponSO = weapon; }
    /// Only the right-hand weapon keeps its collider, and so counts as the runner.
    void setAsLeftHand();
    void setAsMiddleHand();
    /// The prize at the end of the track, which does not fall over.
    void setAsEndGameTargetWeapon() { _isEndGameTargetWeapon = true; }
    void removeHand();
    void updateLocalPosition(Vec3 localPosition);

    Handle<WeaponSO> weaponSO() const { return _weaponSO; }
    Handle<Collider> collider() const { return _collider; }
    bool isEndGameWeapon() const { return _isEndGameWeapon; }

    /// Turns the player towards the nearest target in a cube of side `targetDetectRadius` ahead.
    void startAutoAiming(float targetDetectRadius, LayerMask targetLayers, Vec3 detectionAreaOffset,
                         Handle<SceneObject> crosshairUI);
    void stopAutoAiming();
    /// Adds a bullet at that many degrees to either side.
    void startSpreadShot(float angle) { _spreadShotAngle = angle; }
    void stopSpreadShot() { _spreadShotAngle.reset(); }
    WeaponFinish& finish() { return _finish; }

    void bounceBack();
    void onFailActing();
    void prepareTheRePlay();
    void bounceUp();

protected:
    virtual void recoil();

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onStart() override;
    void onFixedUpdate() override;
    void onUpdate() override;
    void onDestroy() override;
    void onGameStateChanged(GameState state);

    void dropCollider();
    void putOnGlove();
    bool canFire() const;
    void generateBullet();
    void internalGenerateBullet(float angle);
    void fireMuzzle();

    /// The muzzle. From the first update on it hangs beside the weapon, so that recoil does not move it.
    Handle<SceneObject> _spawnPoint;
    Handle<BasicAudioSO> _shotSound;
    bool _isEndGameWeapon = false;
    Vec3 _localSpawnPointOffset;
    Vec3 _localChildsOffset;
    float _hapticInterval = 0.1f; // seconds
    float _muzzleInterval = 0.1f;
    float _recoilTime = 0.1f;
    float _recoilAngle = -5;

    Handle<WeaponSO> _weaponSO;
    Handle<PlayerController> _playerController;
    Handle<Collider> _collider;
    Handle<ParticleSystem> _muzzleVFX;
    WeaponFinish _finish{*this};
    std::optional<AutoAim> _autoAim;
    std::optional<float> _spreadShotAngle;
    Tween _recoilTweener;
    float _currentFireTime = 0;
    float _hapticElapsedTime = 0;
    float _lastMuzzleTime = 0;
    int _fireCount = 0;
    bool _isStart = false;
    bool _isLeftHand = false;
    bool _isMiddleHand = false;
    bool _isEndGameTargetWeapon = false;
    bool _isArriveEndGame = false;
    bool _isGameOver = false;
};

/// A weapon with a barrel that could turn.
class MachineWeaponController : public WeaponController {
public:
    void fields(Fields& f) override;

private:
    Handle<SceneObject> _rotateObject;
};

} // namespace ys
