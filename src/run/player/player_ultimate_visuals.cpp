/*
 * Changes the look of the player's weapons while an ultimate runs and restores it afterwards, for
 * golden bullets and for the damage effect. The weapons are looked up through weapons() on every
 * call, so a call affects those held at that moment and a weapon created later has to be treated
 * again. Golden bullets also pay money per hit, with a limit on how often the text appears.
 */
#include "run/player/player_controller.h"

#include "engine/particles/particle_system.h"
#include "progress/inventory/inventory_manager.h"
#include "run/weapons/weapon_controller.h"
#include "ui/hud/floating_text_manager.h"

namespace ys {
namespace {

constexpr Vec3 goldEffectPlace{0, 1.3f, 1.5f};
constexpr Vec3 activationEffectPlace{-0.14f, 1.76f, -0.86f};

} // namespace

Handle<ParticleSystem> PlayerController::playEffect(const Template<ParticleSystem>& effect, Vec3 localPosition) {
    // The place is given relative to the player and converted to world space; as a child, the
    // effect then follows the runner.
    const auto copy = instantiate(effect, object().toWorld(localPosition), object().rotation(), &object());
    copy->play();
    return copy;
}

void PlayerController::moneyBulletUltimateActive(const std::shared_ptr<Material>& material,
                                                 const Template<ParticleSystem>& particleVFXTemplate,
                                                 const Template<ParticleSystem>& activateVFXTemplate) {
    setWeaponMateiralsOnWeaponChange(material);
    // This handle is kept because the effect is stopped when the ultimate ends; the activation
    // effect is started and not tracked.
    _particleVFX = playEffect(particleVFXTemplate, goldEffectPlace);
    playEffect(activateVFXTemplate, activationEffectPlace);
    _availableToSpawnMoneyAction = true;
}

void PlayerController::setWeaponMateiralsOnWeaponChange(const std::shared_ptr<Material>& material) {
    // Covers all held weapons, including those that already have the material.
    for (const auto& weapon : weapons()) weapon->finish().setWeaponMaterials(material);
}

void PlayerController::moneyBulletUltimateDeactive() {
    for (const auto& weapon : weapons()) weapon->finish().rewindWeaponMaterials();
    // The handle is emptied as it is read, so a second call finds nothing to stop.
    if (const auto effect = std::exchange(_particleVFX, nullptr)) effect->stop();
    _delayTween.kill();
    // The delay killed above would have raised this flag, so it is raised here instead; otherwise
    // it could stay false.
    _availableToSpawnMoneyAction = true;
}

void PlayerController::increaseMoneyBullet(float money) {
    InventoryManager::addMoney(money);
    InventoryManager::currentRun().extraMoney += toInt(money);
    // Money is booked for every hit, but the text is held back while the delay runs. At 0.15
    // seconds, hits at 0, 0.05 and 0.2 all pay, and the first and third show a text with their own
    // amount.
    if (!std::exchange(_availableToSpawnMoneyAction, false)) return;
    FloatingTextManager::showText(pointAbove(2), money, FloatingTextType::Money);
    _delayTween = delayedCall(this, _uiMoneySpawnInterval, [this] { _availableToSpawnMoneyAction = true; });
}

void PlayerController::ultimateWeaponFXActivate(const Template<ParticleSystem>& meshFXTemplate,
                                                const Template<ParticleSystem>& activateVFXTemplate) {
    for (const auto& weapon : weapons()) weapon->finish().setDamageMeshVFX(meshFXTemplate);
    playEffect(activateVFXTemplate, activationEffectPlace);
}

void PlayerController::ultimateWeaponFXDeactivate() {
    for (const auto& weapon : weapons()) weapon->finish().disposeDamageMeshVFX();
}

} // namespace ys
