#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"
#include "run/player/hand_layout.h"
#include "run/player/track_events.h"

namespace ys {

class BasePetController;
class Material;
class ParticleSystem;
class UIYearController;
class WeaponController;
class WeaponSO;

/// The top of the player's objects, made anew for every level. It holds the weapons and the pet, keeps the weapon in
/// step with the run's year, and applies what the runner meets on the track.
class PlayerController : public Behaviour {
public:
    void fields(Fields& f) override;

    Handle<UIYearController> uiYearController() const { return _uiYearController; }
    /// The first year of the weapon that is held.
    int playerWeaponYear() const { return _playerWeaponYear; }
    Handle<WeaponSO> currentWeaponSo() const { return _currentWeaponSO; }
    Handle<SceneObject> spawnPoint() const { return _spawnPoint; }
    /// That of the right-hand weapon, once there is one.
    Handle<Collider> weaponCollider() const;
    /// Those that exist, of right, left and middle.
    std::vector<Handle<WeaponController>> weapons() const;
    Handle<BasePetController> pet() const { return _currentPet; }

    /// Swaps the weapon when the run's year asks for another.
    void checkYear();
    void updateYear(int value);
    void addPlusYear(int plusYear) { updateYear(plusYear); }
    void removePlusYearUltimate(int removeYear) { updateYear(removeYear); }
    void changeTheWeaponByWeaponSO(Handle<WeaponSO> weaponSO) { createRightHandWeapon(weaponSO); }
    /// None gives the weapon of the run's year. The side weapons follow.
    void createRightHandWeapon(Handle<WeaponSO> weaponData);
    /// Offers, popups, tutorials and toasts that come before the run may start.
    Routine CheckPopups();

    // What the ultimates do to the player's looks (player_ultimate_visuals.cpp).
    void moneyBulletUltimateActive(const std::shared_ptr<Material>& material,
                                   const Template<ParticleSystem>& particleVFXTemplate,
                                   const Template<ParticleSystem>& activateVFXTemplate);
    void setWeaponMateiralsOnWeaponChange(const std::shared_ptr<Material>& material);
    void moneyBulletUltimateDeactive();
    /// Pays for one hit of a golden bullet.
    void increaseMoneyBullet(float money);
    void ultimateWeaponFXActivate(const Template<ParticleSystem>& meshFXTemplate,
                                  const Template<ParticleSystem>& activateVFXTemplate);
    void ultimateWeaponFXDeactivate();

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

    void onGameStateChanged(GameState state);
    void onUpgrade(UpgradeType kind);
    void onDoorEnter(const DoorData& door);
    void onHitTheObstacle(const ObstacleInfo& info);
    void onHitTheClock(int years);
    void OnLevelStageStarted(const LevelStageEventData& data);
    void OnLevelStageFinished(const LevelStageEventData& data);
    void teleport(Vec3 position);
    void addDays(int days);
    void checkCompleteAYear();
    void spinIntoNewWeapon();
    void allowStart();
    Vec3 pointAbove(float height) const { return object().position() + Axis::up * height; }

    // The weapons and the pet (player_side_items.cpp).
    void replaceWeapon(Handle<WeaponController>& hand, Handle<WeaponSO> weaponSO, Vec3 localPosition);
    void createLeftHandWeapon();
    void createMiddleHandWeapon();
    void createPet(Handle<PetSO> petData);
    void checkSideItemPositions();
    void checkSidePositions();
    void onGetDualWeapon();
    void onGetTripleWeapon();
    void showSideWeapon();
    void onNewPetAdded(Handle<PetSO> pet);
    void OnPetEquip() { onNewPetAdded(nullptr); }
    void OnPetUpgraded() { OnPetEquip(); }
    void OnPetUnequip();

    Handle<ParticleSystem> playEffect(const Template<ParticleSystem>& effect, Vec3 localPosition);

    Handle<SceneObject> _spawnPoint;
    Handle<SceneObject> _petPoint;
    Handle<SceneObject> _uiYearScreenPoint;
    Template<UIYearController> _uiYearTemplate;
    Handle<ParticleSystem> _evolveVFX;
    Template<> _bonusVFX;
    float _uiMoneySpawnInterval = 0.15f; // seconds

    HandLayout _places;
    Handle<WeaponSO> _currentWeaponSO;
    int _playerWeaponYear = 0;
    Handle<WeaponController> _currentRightWeapon;
    Handle<WeaponController> _currentLeftWeapon;
    Handle<WeaponController> _currentMiddleWeapon;
    Handle<BasePetController> _currentPet;
    Handle<UIYearController> _uiYearController;
    Handle<ParticleSystem> _particleVFX;
    Tween _rotateTweener;
    Tween _delayTween;
    bool _hasTempTripleWeapon = false;
    bool _hasTempPet = false;
    bool _isArriveEndGame = false;
    bool _availableToSpawnMoneyAction = false;
};

} // namespace ys
