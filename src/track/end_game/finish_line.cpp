/*
 * Carries a run over the finish line and on to its end. EndGameController picks and loads the
 * section behind the line when it starts. Once the runner enters FinishLine, the game goes into
 * its end-game state, the reward is paid and an ad is requested. A later crash, which
 * EndGameDeadEnd reports through crashInEndGame, sets the game over and requests another ad. Both
 * the crossing and the crash are ignored when the game isn't running.
 */
#include "track/end_game/finish_line.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/events/tags.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "platform/log.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/instant_data.h"
#include "run/flow/camera_manager.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_manager.h"
#include "run/objectives/objective_check_point_center.h"
#include "services/ads/ads_manager.h"
#include "ui/hud/floating_text_manager.h"

namespace ys {
namespace {

void showInterstitial(InterstitialAdsType placement) {
    AdsManager::instance()->showInterstitial(
        InterstitialAdSource::LevelComplete, placement, [] { Log::info("The interstitial was shown"); },
        [] { Log::info("The interstitial was not shown"); });
}

bool isStrayProp(const Collider& collider) {
    static const LayerMask props = LayerMask::of({Layers::Collectable, "Door", "Default"});
    return props.contains(collider.layer()) && !collider.hasTag(Tags::Indestructible);
}

} // namespace

REGISTER(FinishLine);
REGISTER(EndGameController);
REGISTER(EndGameDeadEnd);

void FinishLine::fields(Fields& f) {
    f("_endGameType", _endGameType)("_confetti", _confetti)("_banner", _banner);
}

void FinishLine::onTriggerEnter(Collider& other) {
    // After the crossing the line ignores everything, props included, so the reward and the
    // leaderboard update come once however many weapon colliders enter.
    if (_isTriggered) return;
    if (other.hasTag(Tags::Weapon)) {
        // A calendar level can end in the very step in which the runner gets here, and must then stay ended.
        if (!GameManager::isRunning()) return;
        InventoryManager::updateTheLeaderboard();
        _isTriggered = true;
        if (_endGameType == EndGameType::Default) startEndGame();
        showInterstitial(InterstitialAdsType::FinishLine);
    } else if (isStrayProp(other)) {
        other.object().destroy();
    }
}

void FinishLine::startEndGame() {
    CameraManager::instance()->switchCamera(CameraType::EndGame);
    // Only a sequence that stands at TookWeapon moves on; at another stage it stays as it is.
    if (InstantData::endGameWeaponPopupSequence() == EndGameWeaponPopupSequence::TookWeapon)
        InstantData::setEndGameWeaponPopupSequence(EndGameWeaponPopupSequence::WeaponUsed);
    GameManager::setGameState(GameState::EndGame_Default);

    const float reward = RemoteService::getFloat(RemoteKeys::reward_initial_float, 75);
    // The same sum goes to the run's tally and to the player's money, so the two lines must change
    // together.
    InventoryManager::currentRun().sessionCollectedMoney += reward;
    InventoryManager::addMoney(reward);
    FloatingTextManager::showText(object().position() + Axis::up * 2.f, reward, FloatingTextType::Money);
    for (const auto& popper : _confetti) popper->play();
    if (_banner) tweenScale(*_banner, 0, 0.15f).ease(Ease::InBack);
    AudioPlayer::PlaySFX(AudioFX::Cash);
    ObjectiveCheckPointCenter::addPoint(PointType::FinishLine);
}

void EndGameController::fields(Fields& f) {
    f("_defaultEndGame", _defaultEndGame)("_emptyEndGame", _emptyEndGame)("_bossEndGame", _bossEndGame);
}

void EndGameController::onStart() {
    const auto level = LevelManager::instance()->currentLevel();
    // A level outside the calendar gets the default section whatever its own end game type says.
    switch (level->levelType == LevelType::Calendar ? level->EndGameType() : ObjectiveEndGameType::Default) {
    case ObjectiveEndGameType::Default: return createTheEndGame(_defaultEndGame);
    case ObjectiveEndGameType::Empty: return createTheEndGame(_emptyEndGame);
    case ObjectiveEndGameType::WithBoss: return createTheEndGame(_bossEndGame);
    }
}

void EndGameController::createTheEndGame(Template<> section) {
    // The template is captured by value because loading may finish after this call has returned.
    // The section becomes a child of this object.
    section.loadAsync(this, [this, section] { instantiate(section, &object()); });
}

void EndGameDeadEnd::onTriggerEnter(Collider& other) {
    if (other.hasTag(Tags::Weapon)) crashInEndGame();
}

void crashInEndGame() {
    // Setting GameOver below makes this test stop later calls, so running into several things
    // requests the ad once.
    if (!GameManager::isRunning()) return;
    GameManager::setGameState(GameState::GameOver);
    showInterstitial(InterstitialAdsType::HitWall);
}

} // namespace ys
