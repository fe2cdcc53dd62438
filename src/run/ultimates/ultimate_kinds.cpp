/*
 * Puts each kind of ultimate into effect and takes it back again. The started() methods hand the
 * current level's values to the player, the weapons or the global factors of UltimateManager, and
 * the finished() methods undo that; the nuke has no finished() here, since its blow falls at once.
 * Kinds built on WeaponEffectUltimateSO override its started() and finished(), so they must call
 * both themselves or the particle effects neither appear nor go away. The fields() methods bind
 * the base's fields first and then their own under fixed names, which the data has to match.
 */
#include "run/ultimates/ultimate_kinds.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "framework/crash/crash_report_proxy.h"
#include "progress/inventory/inventory_manager.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"
#include "run/ultimates/ultimate_manager.h"
#include "run/weapons/weapon_controller.h"
#include "track/props/hits.h"
#include "ui/menus/ui_game_menu_canvas.h"

namespace ys {
namespace {

PlayerController& player() {
    return *GameManager::playerController;
}

} // namespace

REGISTER(AutoAimUltimateSO);
REGISTER(DamageUltimateSO);
REGISTER(FireRateUltimateSO);
REGISTER(MoneyBulletUltimateSO);
REGISTER(NukeUltimateSO);
REGISTER(PlusYearUltimateSO);
REGISTER(SlowMotionUltimateSO);
REGISTER(SpreadShotUltimateSO);

void WeaponEffectUltimateSO::fields(Fields& f) {
    BaseUltimateSO::fields(f);
    f("meshFXTemplate", meshFXTemplate)("activateVFXTemplate", activateVFXTemplate);
}

// Shows the effect on the weapons held now, then registers the same lambda so that weapons
// arriving later get it too.
void WeaponEffectUltimateSO::started() {
    const auto show = [this] { player().ultimateWeaponFXActivate(meshFXTemplate, activateVFXTemplate); };
    show();
    listenToWeapons(show);
}

void WeaponEffectUltimateSO::finished() {
    player().ultimateWeaponFXDeactivate();
}

void AutoAimUltimateData::fields(Fields& f) {
    UltimateData::fields(f);
    f("targetDetectionRadius", targetDetectionRadius);
}

void AutoAimUltimateSO::fields(Fields& f) {
    WeaponEffectUltimateSO::fields(f);
    f("levelDatas", levelDatas);
    f("crosshairUITemplate", crosshairUITemplate)("targetLayers", targetLayers)("detectionAreaOffset",
                                                                                detectionAreaOffset);
}

// Aiming starts at once for the weapons in hand. The crosshair has to exist before setUpWeapons(),
// which passes it on.
void AutoAimUltimateSO::started() {
    WeaponEffectUltimateSO::started();
    _crosshair = instantiate(crosshairUITemplate, Vec3(), {}, &findObject<UIGameMenuCanvas>(Search::All)->object());
    _crosshair->setName("autoaim_crosshair");
    setUpWeapons();
    // A weapon change stops the old weapons immediately but sets up the new ones through a
    // zero-delay call. The ultimate may end in between, so isInUse() is asked again; without it,
    // weapons would start aiming with nothing left to stop them.
    listenToWeapons([this] {
        stopAiming();
        delayedCall(host(), 0, [this] {
            if (isInUse()) setUpWeapons();
        });
    });
}

// Weapons stop aiming before the crosshair goes, because the first of them was given it to move.
void AutoAimUltimateSO::finished() {
    stopAiming();
    if (_crosshair) _crosshair->destroy();
    WeaponEffectUltimateSO::finished();
}

// Rebuilds the list from the player's present weapons. End-game weapons are dropped from it, so
// they neither start aiming here nor get stopped later.
void AutoAimUltimateSO::setUpWeapons() {
    _weaponControllers = player().weapons();
    std::erase_if(_weaponControllers, [](const auto& weapon) { return weapon->isEndGameWeapon(); });
    Handle<SceneObject> crosshair = _crosshair; // only the first weapon moves it
    // The exchange empties the local handle on its first use: with three weapons, the first gets
    // the crosshair and the other two get null. The member _crosshair keeps its value for the next
    // setup.
    for (const auto& weapon : _weaponControllers)
        weapon->startAutoAiming(targetDetectionRadius(), targetLayers, detectionAreaOffset,
                                std::exchange(crosshair, nullptr));
}

// Empties the member before walking the old list, so a second call finds nothing to do. Weapons
// that have gone since they were set up are skipped by the null check.
void AutoAimUltimateSO::stopAiming() {
    for (const auto& weapon : std::exchange(_weaponControllers, {}))
        if (weapon) weapon->stopAutoAiming();
}

void DamageUltimateData::fields(Fields& f) {
    UltimateData::fields(f);
    f("damageFactor", damageFactor);
}

void DamageUltimateSO::fields(Fields& f) {
    WeaponEffectUltimateSO::fields(f);
    f("levelDatas", levelDatas);
}

// The factor is static and outlives this object's use, so it is put back to 1 here in case an
// earlier run left it raised.
void DamageUltimateSO::initialize(BackpackSO& backpackSO, UltimateDelegate& delegate) {
    BaseUltimateSO::initialize(backpackSO, delegate);
    UltimateManager::globalPowerFactor = 1;
}

// The factor is in place before the inventory and the weapon effects hear of the start, so
// whatever they read from it is already the new value.
void DamageUltimateSO::started() {
    UltimateManager::globalPowerFactor = damageFactor();
    InventoryManager::damageUltimate(true);
    WeaponEffectUltimateSO::started();
}

void DamageUltimateSO::finished() {
    UltimateManager::globalPowerFactor = 1;
    InventoryManager::damageUltimate(false);
    WeaponEffectUltimateSO::finished();
}

void FireRateUltimateData::fields(Fields& f) {
    UltimateData::fields(f);
    f("percentageIncreaseAmount", percentageIncreaseAmount);
}

void FireRateUltimateSO::fields(Fields& f) {
    WeaponEffectUltimateSO::fields(f);
    f("levelDatas", levelDatas);
}

// The inventory is given only an on/off flag; the amount itself stays with the current level,
// behind percentageIncreaseAmount().
void FireRateUltimateSO::started() {
    InventoryManager::fireRateUltimate(true);
    WeaponEffectUltimateSO::started();
}

void FireRateUltimateSO::finished() {
    InventoryManager::fireRateUltimate(false);
    WeaponEffectUltimateSO::finished();
}

void MoneyBulletUltimateData::fields(Fields& f) {
    UltimateData::fields(f);
    f("money", money);
}

void MoneyBulletUltimateSO::fields(Fields& f) {
    BaseUltimateSO::fields(f);
    f("levelDatas", levelDatas);
    f("goldMaterial", goldMaterial)("particleVFXTemplate", particleVFXTemplate)("activateVFXTemplate",
                                                                                activateVFXTemplate);
}

// The material and both particle templates go to the player once. On a weapon change only the gold
// material is applied again, through the registered lambda.
void MoneyBulletUltimateSO::started() {
    player().moneyBulletUltimateActive(goldMaterial, particleVFXTemplate, activateVFXTemplate);
    const auto gild = [this] { player().setWeaponMateiralsOnWeaponChange(goldMaterial); };
    listenToWeapons(gild);
}

void MoneyBulletUltimateSO::finished() {
    player().moneyBulletUltimateDeactive();
}

void NukeUltimateData::fields(Fields& f) {
    UltimateData::fields(f);
    f("radius", radius)("damage", damage);
}

void NukeUltimateSO::fields(Fields& f) {
    BaseUltimateSO::fields(f);
    f("levelDatas", levelDatas);
    f("_nukeUltimateVFXTemplate", _nukeUltimateVFXTemplate)("nukePositionOffsetFromPlayer",
                                                            nukePositionOffsetFromPlayer);
}

// The effect is instantiated once under the host and kept; a repeated initialize() reuses it while
// the handle is still valid. Without a template it stays null, which activateVFX() reports.
void NukeUltimateSO::initialize(BackpackSO& backpackSO, UltimateDelegate& delegate) {
    BaseUltimateSO::initialize(backpackSO, delegate);
    if (!_nukeVFX && _nukeUltimateVFXTemplate) _nukeVFX = instantiate(_nukeUltimateVFXTemplate, &host().object());
}

void NukeUltimateSO::started() {
    const Vec3 center = player().object().position();
    // Chosen first: a hit may move or remove other things.
    auto targets = findObjects<Component>(Search::All);
    // Keeps what can be shot within the radius, measured on the ground plane, so height plays no
    // part. Squares are compared to spare a root: with radius 5, a target 3 across and 4 ahead
    // gives 9 + 16 = 25, which is not above 25, so the edge still counts.
    std::erase_if(targets, [&](const Handle<Component>& target) {
        if (!dynamic_cast<IShootableItem*>(target.get())) return true;
        const Vec3 away = target->object().position() - center;
        return away.x * away.x + away.z * away.z > radius() * radius();
    });
    // The cast is made again for each hit because an earlier one may have removed this target; a
    // null pointer casts to null and is passed over.
    for (const auto& target : targets)
        if (auto* item = dynamic_cast<IShootableItem*>(target.get()))
            item->onShootItem(float(damage()), AttackType::Default);
    // Only the player's z is used; x and y come from the offset alone. A player at (2, 0, 40) with
    // an offset of (0, 1, 10) puts the blast at (0, 1, 50).
    activateVFX(Vec3(0, 0, center.z) + nukePositionOffsetFromPlayer);
}

void NukeUltimateSO::activateVFX(Vec3 position) {
    if (!_nukeVFX) return CrashReportProxy::LogException("[NukeUltimateSO::activateVFX()] _nukeVFX is null");
    _nukeVFX->object().setPosition(position);
    _nukeVFX->play();
    // A stop still pending from an earlier blast would cut this one short, so it is killed before
    // the new one is scheduled.
    _delayTween.kill();
    _delayTween = delayedCall(*_nukeVFX, VFX_DURATION, [this] {
        _nukeVFX->stop();
        _nukeVFX->clear();
    });
}

void PlusYearUltimateData::fields(Fields& f) {
    UltimateData::fields(f);
    f("additionalYear", additionalYear);
}

void PlusYearUltimateSO::fields(Fields& f) {
    WeaponEffectUltimateSO::fields(f);
    f("levelDatas", levelDatas);
}

// Adds the years that finished() takes away again. The two cancel out only if current() yields the
// same level both times: +10 at the start needs -10 at the end.
void PlusYearUltimateSO::started() {
    WeaponEffectUltimateSO::started();
    player().addPlusYear(additionalYear());
}

void PlusYearUltimateSO::finished() {
    WeaponEffectUltimateSO::finished();
    player().addPlusYear(-additionalYear());
}

void SlowMotionUltimateData::fields(Fields& f) {
    UltimateData::fields(f);
    f("effectFactor", effectFactor);
}

void SlowMotionUltimateSO::fields(Fields& f) {
    WeaponEffectUltimateSO::fields(f);
    f("levelDatas", levelDatas);
}

void SlowMotionUltimateSO::initialize(BackpackSO& backpackSO, UltimateDelegate& delegate) {
    BaseUltimateSO::initialize(backpackSO, delegate);
    UltimateManager::globalSpeedFactor = 1;
}

// The factor changes before the event goes out, so listeners that read globalSpeedFactor see the
// slowed value. finished() keeps the same order with 1.
void SlowMotionUltimateSO::started() {
    UltimateManager::globalSpeedFactor = effectFactor();
    WeaponEffectUltimateSO::started();
    host().dispatchEvent(Events::ON_SLOW_MOTION_STATUS_CHANGED, true);
}

void SlowMotionUltimateSO::finished() {
    UltimateManager::globalSpeedFactor = 1;
    WeaponEffectUltimateSO::finished();
    host().dispatchEvent(Events::ON_SLOW_MOTION_STATUS_CHANGED, false);
}

void SpreadShotUltimateData::fields(Fields& f) {
    UltimateData::fields(f);
    f("spreadShotAngle", spreadShotAngle);
}

void SpreadShotUltimateSO::fields(Fields& f) {
    WeaponEffectUltimateSO::fields(f);
    f("levelDatas", levelDatas);
}

// The lambda fetches the weapon list afresh on each run, at the start and on each weapon change,
// and remembers it for finished() to stop.
void SpreadShotUltimateSO::started() {
    WeaponEffectUltimateSO::started();
    const auto spread = [this] {
        _weaponControllers = player().weapons();
        for (const auto& weapon : _weaponControllers) weapon->startSpreadShot(spreadShotAngle());
    };
    spread();
    listenToWeapons(spread);
}

void SpreadShotUltimateSO::finished() {
    // The list is emptied as it is taken, and weapons that no longer exist are skipped.
    for (const auto& weapon : std::exchange(_weaponControllers, {}))
        if (weapon) weapon->stopSpreadShot();
    WeaponEffectUltimateSO::finished();
}

} // namespace ys
