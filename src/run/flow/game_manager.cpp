/*
 * Holds the run's state and takes a scene from its start to a loaded level. onStart calls
 * initialize, which reads the door table, prepares the other managers and then starts the level
 * load as a routine; LEVEL_LOADED goes out when that is done. State changes pass through
 * setGameState, which stores first and broadcasts second. The manager listens to its own
 * broadcast, and so moves on to the next level when the end game begins.
 */
#include "run/flow/game_manager.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/render/render_settings.h"
#include "framework/audio/audio_player.h"
#include "framework/remote/custom_json_utility.h"
#include "framework/remote/remote_keys.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "popups/base/popup_manager.h"
#include "popups/tutorial/tutorial_manager.h"
#include "progress/eras/casual_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/leaderboard/leaderboard_manager.h"
#include "progress/rewards/rewards_manager.h"
#include "progress/settlement/meta_so.h"
#include "run/flow/camera_manager.h"
#include "run/levels/level_generator.h"
#include "run/levels/level_manager.h"
#include "run/player/player_controller.h"
#include "run/ultimates/ultimate_manager.h"
#include "ui/toasts/toast_manager.h"

namespace ys {

REGISTER(GameManager);

GameState GameManager::gameState() {
    const auto manager = registeredInstance();
    return manager ? manager->_gameState : GameState::Menu;
}

GameState GameManager::PrevGameState() {
    const auto manager = registeredInstance();
    return manager ? manager->_prevGameState : GameState::Menu;
}

bool GameManager::isRunning() {
    return gameState() == GameState::GamePlay || gameState() == GameState::EndGame_Default;
}

void GameManager::setGameState(GameState state) {
    const auto manager = instance();
    if (!manager) return;
    // Both fields are set before the broadcast, so listeners that ask for the state see the new
    // one. Setting the same state twice makes the previous state equal to the current one.
    manager->_prevGameState = std::exchange(manager->_gameState, state);
    // The state returns to Menu before the scene is left, and a tap must not start the finished run again.
    if (state == GameState::GamePlay) manager->isAvailableToStart = false;
    manager->dispatchEvent(Events::ON_GAME_STATE_CHANGED, state);
    if (state == GameState::GamePlay) manager->dispatchEvent(Events::LEVEL_STARTED, manager);
    if (state == GameState::GameOver) AudioPlayer::PlaySFX(AudioFX::Gameover);
}

void GameManager::fields(Fields& f) {
    f("_metaSo", _metaSo)("_cameraManager", _cameraManager)("_levelManager", _levelManager);
    f("_levelGenerator", _levelGenerator)("_ultimateManager", _ultimateManager);
    f("_defaultDoorValueJson", _defaultDoorValueJson);
}

void GameManager::onEnable() {
    addListener(Events::ON_GAME_STATE_CHANGED, &GameManager::onGameStateChanged);
    addListener(Events::ON_GAME_PAUSE, [](bool paused) { isPause = paused; });
}

void GameManager::initialize() {
    // The flag is static and would carry a pause over from the last scene.
    isPause = false;
    Log::info("[GameManager::initialize()]");
    CustomJsonUtility::readRemote(RemoteKeys::bullet_door_value_new_json, _defaultDoorValueJson,
                                  [this](const Reader& table) {
                                      readValue(table, _bulletDoorLevelDatas);
                                      // getDoorValues needs at least one row to clamp to, so an
                                      // empty table is refused here.
                                      if (_bulletDoorLevelDatas.empty()) table.fail("the table has no rows");
                                  });
    _cameraManager->initalize();
    _levelGenerator->initialize();
    _levelManager->initialize();
    _ultimateManager->initialize();
    InventoryManager::instance()->initialize();
    LeaderboardManager::instance()->initialize();
    CasualManager::instance()->initialize();
    TutorialManager::instance()->initialize();
    RewardsManager::instance()->Initialize();
    PopupManager::instance()->initialize();
    ToastManager::instance()->Initialize();
    RenderSettings::current().shadowDistance = 3;
    giveSettlementBullets();
    // Comes last, since the load uses the level generator and the ultimate manager prepared above.
    loadLevel(_levelManager->currentLevel());
}

/// Once for each installation, as soon as the settlement is open.
void GameManager::giveSettlementBullets() {
    constexpr std::string_view givenKey = "META_BULLET_GIVEN";
    if (CasualManager::instance()->IsMetaLocked() || Preferences::hasKey(givenKey)) return;
    Preferences::setInt(givenKey, 1);
    // Cleared first, so that the magazine holds just the six bullets added below.
    _metaSo->magazineSaveDatas.clear();
    for (int i = 0; i < 6; ++i) _metaSo->AddBullet(MetaMagazineBulletType::Normal);
    dispatchEvent(Events::ON_UI_COLLECTED_ROCKET_BULLET);
}

void GameManager::loadLevel(Handle<LevelSO> levelSO) {
    start(runLevelLoad(levelSO));
}

Routine GameManager::runLevelLoad(Handle<LevelSO> levelSO) {
    // The handle is static and would still name the last run's player while the new level loads.
    playerController = nullptr;
    Log::info("[GameManager::loadLevel()] start.");
    co_await _levelGenerator->loadLevel(levelSO);
    Log::info("[GameManager::loadLevel()] loaded.");
    // Must follow the wait, because the handle was cleared before it.
    _ultimateManager->assignPlayer(playerController);
    dispatchEvent(Events::LEVEL_LOADED, this);
}

std::vector<int> GameManager::getDoorValues(int level) const {
    // With 10 rows, level 12 reads row 9 and level -1 reads row 0.
    const std::string& row = _bulletDoorLevelDatas.at(clamp(level, 0, BulletDoorLevelDataCount() - 1));
    std::vector<int> values;
    for (const std::string& piece : split(row, ',')) {
        const auto value = parseInt(piece);
        // One bad piece rejects the whole row, so callers never get a shortened list. "5,10,15"
        // gives 5, 10 and 15.
        if (!value) throw ContentError("[GameManager::getDoorValues] Not a list of whole numbers: " + row);
        values.push_back(*value);
    }
    return values;
}

void GameManager::onGameStateChanged(GameState state) {
    // Calendar levels leave the level list where it is. Each broadcast of EndGame_Default advances
    // it, and setGameState also broadcasts a repeated state, so the state should be set once a
    // run.
    if (state != GameState::EndGame_Default || LevelManager::isCalendarLevel()) return;
    InventoryManager::resetSkipitData();
    _levelManager->nextLevel();
    dispatchEvent(Events::LEVEL_END_STARTED);
}

} // namespace ys
