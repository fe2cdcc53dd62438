/*
 * Runs a separate stretch of track from its entry to its exit gate. SetSkybox() swaps the sky and
 * keeps the old one, and the first touch of the exit reports the stage finished and puts that sky
 * back. The boss stage adds a chain of its own: the guard holder reports the boss created, which
 * sets his reward, then dead, which brings the exit nearer, and the end of the game raises the
 * boss level. Subscriptions are made on enabling and dropped on disabling.
 */
#include "track/stages/level_stage.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/render_settings.h"
#include "engine/render/sky.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "framework/save/encrypted_database.h"
#include "framework/util/saturating.h"
#include "progress/inventory/inventory_manager.h"
#include "run/flow/game_state.h"
#include "run/player/track_events.h"
#include "track/guards/guard_holder.h"
#include "track/guards/guard_object.h"
#include "track/props/triggers.h"
#include "track/stages/stage_gates.h"

namespace ys {

REGISTER(BonusStage);
REGISTER(BossStage);

void BaseLevelStage::fields(Fields& f) {
    f("_skyboxMaterial", _skyboxMaterial)("_exitGateCollider", _exitGateCollider);
}

void BaseLevelStage::SetSkybox() {
    // To be called once before ResetSkybox(): a second call would store the stage's own sky as the
    // one to go back to.
    _tempSkyboxMaterial = std::exchange(RenderSettings::current().sky, _skyboxMaterial);
}

void BaseLevelStage::ResetSkybox() {
    RenderSettings::current().sky = _tempSkyboxMaterial;
}

void BaseLevelStage::onEnable() {
    _exitGateCollider->onTriggered.add(this, &BaseLevelStage::ExitGateOnTriggered);
}

void BaseLevelStage::onDisable() {
    if (_exitGateCollider) _exitGateCollider->onTriggered.removeAll(this);
}

void BaseLevelStage::ExitGateOnTriggered(Collider&) {
    // Set on the first touch, so the event, the sky and the sound happen once.
    if (std::exchange(_isFinished, true)) return; // the player is several colliders
    dispatchEvent(Events::ON_LEVEL_STAGE_FINISHED, {Gate, this});
    ResetSkybox();
    AudioPlayer::PlaySFX(AudioFX::PortalOut);
}

void BossStage::fields(Fields& f) {
    BaseLevelStage::fields(f);
    f("_bossGuardHolder", _bossGuardHolder);
}

void BossStage::onEnable() {
    BaseLevelStage::onEnable();
    addListener(Events::ON_GAME_STATE_CHANGED, &BossStage::onGameStateChanged);
    if (!_bossGuardHolder) return;
    _bossGuardHolder->onCreateGuard.add(this, &BossStage::onBossCreated);
    _bossGuardHolder->onDead.add(this, &BossStage::onBossDead);
}

void BossStage::onDisable() {
    BaseLevelStage::onDisable();
    // This covers the game events; the guard holder's two signals are separate and are taken off
    // below.
    removeAllListeners();
    if (!_bossGuardHolder) return;
    _bossGuardHolder->onCreateGuard.removeAll(this);
    _bossGuardHolder->onDead.removeAll(this);
}

void BossStage::onBossCreated(GuardObject& boss) {
    const float initial = RemoteService::getFloat(RemoteKeys::boss_money_earn_initial_float, 2500);
    const float increment = RemoteService::getFloat(RemoteKeys::boss_money_earn_incremental_float, 500);
    // Level 1 earns the initial sum, each further level one increment: with 2500 and 500, level 4
    // gives 2500 + 500 * 3 = 4000.
    boss.MoneyValue = initial + increment * float(InventoryManager::bossGateLevel() - 1);
    // Kept for his position, which onBossDead() needs.
    _bossObject = boss;
}

void BossStage::onBossDead() {
    // Only noted here. The level goes up when the game ends, so a run that does not reach that
    // state leaves it as it was.
    _isBossDead = true;
    // With nothing left to fight, the exit comes to meet the runner.
    SceneObject& exit = _exitGateCollider->object();
    // The lesser z wins, so the exit never moves away from the runner: with the boss at 100, an
    // exit at 180 comes to 115 and one at 110 stays.
    if (_bossObject) tweenMoveZ(exit, std::min(_bossObject->object().position().z + 15, exit.position().z), 0.35f);
}

void BossStage::onGameStateChanged(GameState state) {
    if (state != GameState::EndGame_Default || !_isBossDead) return;
    // Saturating, so that the greatest level stays where it is instead of wrapping round. Saved
    // after the change, to include it.
    InventoryManager::setBossGateLevel(addSaturated(InventoryManager::bossGateLevel(), 1));
    EncryptedDatabase::SaveGame();
}

} // namespace ys
