/*
 * Declares the kinds of ultimate, each paired with a small struct that holds the tunable values of
 * one level. LevelledUltimateSO joins the two, and the accessors read through its current(), so
 * what they return follows the level in force at the time of the call. Kinds that dress up the
 * weapons name WeaponEffectUltimateSO as its second argument; the money bullet and the nuke leave
 * it out and handle their own effects. State that lasts from started() to finished(), such as
 * weapon lists and the crosshair, sits in private members.
 */
#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/template.h"
#include "run/ultimates/base_ultimate_so.h"

namespace ys {

class ParticleSystem;
class WeaponController;

struct AutoAimUltimateData : UltimateData {
    float targetDetectionRadius = 0;
    void fields(Fields& f);
};

struct DamageUltimateData : UltimateData {
    // Copied to UltimateManager::globalPowerFactor while the ultimate runs; 1 is the neutral value
    // restored at the end.
    float damageFactor = 1;
    void fields(Fields& f);
};

struct FireRateUltimateData : UltimateData {
    float percentageIncreaseAmount = 0;
    void fields(Fields& f);
};

struct MoneyBulletUltimateData : UltimateData {
    int money = 0; // for each hit
    void fields(Fields& f);
};

struct NukeUltimateData : UltimateData {
    // Measured across x and z only, with the edge included.
    float radius = 0;
    int damage = 0;
    void fields(Fields& f);
};

struct PlusYearUltimateData : UltimateData {
    // Added to the player's years at the start and subtracted at the end.
    int additionalYear = 0;
    void fields(Fields& f);
};

struct SlowMotionUltimateData : UltimateData {
    // Becomes UltimateManager::globalSpeedFactor while the ultimate runs. Normal speed is 1, so
    // the default means half.
    float effectFactor = 0.5f;
    void fields(Fields& f);
};

struct SpreadShotUltimateData : UltimateData {
    float spreadShotAngle = 0; // degrees
    void fields(Fields& f);
};

/// An ultimate that wraps the weapons in an effect while it runs, also those that arrive meanwhile.
class WeaponEffectUltimateSO : public BaseUltimateSO {
public:
    void fields(Fields& f) override;

    Template<ParticleSystem> meshFXTemplate;
    Template<ParticleSystem> activateVFXTemplate;

protected:
    void started() override;
    void finished() override;
};

/// The weapons turn to the nearest target.
class AutoAimUltimateSO : public LevelledUltimateSO<AutoAimUltimateData, WeaponEffectUltimateSO> {
public:
    void fields(Fields& f) override;
    float targetDetectionRadius() const { return current().targetDetectionRadius; }

    Template<> crosshairUITemplate;
    LayerMask targetLayers;
    Vec3 detectionAreaOffset;

private:
    void started() override;
    void finished() override;
    void setUpWeapons();
    void stopAiming();

    // The weapons last told to aim. They are kept here rather than asked of the player again,
    // because by the time aiming stops the player may hold others.
    std::vector<Handle<WeaponController>> _weaponControllers;
    // Created in started() under the menu canvas and destroyed in finished().
    Handle<SceneObject> _crosshair;
};

/// Every hit counts for more.
class DamageUltimateSO : public LevelledUltimateSO<DamageUltimateData, WeaponEffectUltimateSO> {
public:
    void fields(Fields& f) override;
    // Also puts the static power factor back to 1.
    void initialize(BackpackSO& backpackSO, UltimateDelegate& delegate) override;
    float damageFactor() const { return current().damageFactor; }

private:
    void started() override;
    void finished() override;
};

/// The weapons fire faster.
class FireRateUltimateSO : public LevelledUltimateSO<FireRateUltimateData, WeaponEffectUltimateSO> {
public:
    void fields(Fields& f) override;
    float percentageIncreaseAmount() const { return current().percentageIncreaseAmount; }

private:
    void started() override;
    void finished() override;
};

/// The weapons turn to gold and every hit pays.
class MoneyBulletUltimateSO : public LevelledUltimateSO<MoneyBulletUltimateData> {
public:
    void fields(Fields& f) override;
    int money() const { return current().money; }

    // Applied again on each weapon change while the ultimate runs.
    std::shared_ptr<Material> goldMaterial;
    Template<ParticleSystem> particleVFXTemplate;
    Template<ParticleSystem> activateVFXTemplate;

private:
    void started() override;
    void finished() override;
};

/// One blast hits all that can be shot around the runner.
class NukeUltimateSO : public LevelledUltimateSO<NukeUltimateData> {
public:
    void fields(Fields& f) override;
    void initialize(BackpackSO& backpackSO, UltimateDelegate& delegate) override;
    float radius() const { return current().radius; }
    int damage() const { return current().damage; }

    // Only z is relative to the player; x and y serve as the position itself.
    Vec3 nukePositionOffsetFromPlayer;

private:
    // Counted from the start of the blast until its particles are stopped and cleared.
    static constexpr float VFX_DURATION = 3; // seconds

    void started() override;
    void activateVFX(Vec3 position);

    Template<ParticleSystem> _nukeUltimateVFXTemplate;
    // One instance, made in initialize() and replayed for each blast.
    Handle<ParticleSystem> _nukeVFX;
    // The pending stop of the last blast, killed when a new one begins.
    Tween _delayTween;
};

/// Lends years, and with them a later weapon.
class PlusYearUltimateSO : public LevelledUltimateSO<PlusYearUltimateData, WeaponEffectUltimateSO> {
public:
    void fields(Fields& f) override;
    int additionalYear() const { return current().additionalYear; }

private:
    void started() override;
    void finished() override;
};

/// All but the player's bullets slows down.
class SlowMotionUltimateSO : public LevelledUltimateSO<SlowMotionUltimateData, WeaponEffectUltimateSO> {
public:
    void fields(Fields& f) override;
    // Also puts the static speed factor back to 1.
    void initialize(BackpackSO& backpackSO, UltimateDelegate& delegate) override;
    float effectFactor() const { return current().effectFactor; }

private:
    void started() override;
    void finished() override;
};

/// Each shot is a fan of three.
class SpreadShotUltimateSO : public LevelledUltimateSO<SpreadShotUltimateData, WeaponEffectUltimateSO> {
public:
    void fields(Fields& f) override;
    float spreadShotAngle() const { return current().spreadShotAngle; }

private:
    void started() override;
    void finished() override;

    // The weapons that last got the spread, so that finished() can stop it on them.
    std::vector<Handle<WeaponController>> _weaponControllers;
};

} // namespace ys
