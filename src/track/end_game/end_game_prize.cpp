/*
 * Ends a run at the last line and shows the weapon to be won there. Crossing the line upgrades the
 * weapon, then a second later offers the claim, and the answer starts the routine that ends the
 * run. The display loads its weapon asynchronously and dresses it up once it has arrived.
 */
#include "track/end_game/end_game_prize.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_player.h"
#include "framework/events/tags.h"
#include "popups/base/claim_popup.h"
#include "progress/definitions/weapon_so.h"
#include "progress/inventory/inventory_manager.h"
#include "run/flow/camera_manager.h"
#include "run/flow/game_manager.h"
#include "run/weapons/glove_controller.h"
#include "run/weapons/weapon_controller.h"

namespace ys {

REGISTER(EndGameWeaponLine);
REGISTER(EndGameWeaponController);

void EndGameWeaponLine::fields(Fields& f) {
    f("_particles", _particles);
}

void EndGameWeaponLine::onTriggerEnter(Collider& other) {
    // The exchange comes last, so a bullet or a touch outside a run does not use up the single
    // arrival.
    if (!other.hasTag(Tags::Weapon) || !GameManager::isRunning() || std::exchange(_isReached, true)) return;
    getComponent<Collider>()->destroyComponent();
    dispatchEvent(Events::ON_ARRIVE_ENDGAME_WEAPON);
    InventoryManager::upgradeEndGameWeapon();
    for (const auto& particles : _particles) particles->play();
    AudioPlayer::PlaySFX(AudioFX::EraUnlockReveal);
    delayedCall(this, 1, [this] { offerClaim(); });
}

void EndGameWeaponLine::offerClaim() {
    const Action onClaimed = guarded(this, [this] { start(endRun()); });
    // The upgrade is already done, so the icon is read from the inventory as it stands after it.
    // Without a popup the run ends as if the claim had been made, rather than waiting for an
    // answer.
    if (const auto popup = findObject<ClaimPopup>())
        popup->showPopup(InventoryManager::getCurrentEndGameWeaponToUseHand()->iconSprite, onClaimed, true);
    else
        onClaimed();
}

Routine EndGameWeaponLine::endRun() {
    co_await realSeconds(0.1f);
    InventoryManager::useDualWeapon();
    CameraManager::instance()->switchCamera(CameraType::Main);
    co_await realSeconds(0.5f);
    dispatchEvent(Events::ON_ARRIVE_ENDGAME_WEAPON);
    // The run may have ended during the waits, and its state must not be overwritten then.
    if (GameManager::isRunning()) GameManager::setGameState(GameState::GameOver);
}

void EndGameWeaponController::fields(Fields& f) {
    f("_weaponSpawnPoint", _weaponSpawnPoint)("_scaleFactor", _scaleFactor);
}

void EndGameWeaponController::onStart() {
    InventoryManager::getEndGameWeaponToShowcase()->getWeaponAsync(
        this, [this](const Template<WeaponController>& prize) {
            const auto weapon = instantiate(prize, _weaponSpawnPoint->position(), {}, _weaponSpawnPoint);
            weapon->object().setLocalScale(weapon->object().localScale() * _scaleFactor);
            weapon->setAsEndGameTargetWeapon();
            // The delay is tied to the weapon, not to this controller, because it is the weapon's
            // own child that is removed.
            delayedCall(weapon, 0.1f, [weapon] {
                if (const auto glove = weapon->getComponentInChildren<GloveController>()) glove->object().destroy();
            });
        });
}

} // namespace ys
