#include "run/levels/level_generator.h"

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/scene/scenes.h"
#include "framework/crash/crash_report_proxy.h"
#include "framework/loading/scene_manager.h"
#include "platform/log.h"
#include "run/flow/game_manager.h"
#include "run/levels/level.h"
#include "run/levels/level_manager.h"
#include "run/player/move_controller.h"
#include "run/player/player_controller.h"

namespace ys {
namespace {

/// The level templates in memory. They outlive the run scene, so that a preload serves the next one.
struct LoadedLevels : System {
    Template<> currentLevelObject;
    Template<> nextLevelObject;
};

} // namespace

REGISTER(LevelGenerator);

void LevelGenerator::fields(Fields& f) {
    f("_playerController", _playerController);
}

void LevelGenerator::initialize() {
    Log::info("[LevelGenerator::initialize()]");
}

void LevelGenerator::onEnable() {
    addListener(Events::PREPARE_NEXT_LEVEL, &LevelGenerator::onPrepareNextLevel);
}

Routine LevelGenerator::loadLevel(Handle<LevelSO> levelSO) {
    if (const auto leftOver = findObject<Level>()) leftOver->object().destroyImmediately();
    destroyLevel();
    _isLevelLoaded = false;
    if (const auto loader = SceneManager::instance()) awaitLevelBehind(*loader);
    createPlayer();

    try {
        co_await createLevel(levelSO);
    } catch (const std::exception& error) {
        Log::error("[LevelGenerator::loadLevel] {}", error.what());
        CrashReportProxy::LogException(error.what());
    }
    if (!_isLevelLoaded) {
        destroyLevel();
        co_await createLevel(LevelManager::instance()->tutorialLevel());
    }
    co_await realSeconds(0.01f);
}

void LevelGenerator::awaitLevelBehind(SceneManager& loader) {
    loader.AddCustomWaitFunction([self = Handle(this)] { return !self || self->_isLevelLoaded; });
}

void LevelGenerator::createPlayer() {
    GameManager::playerController = instantiate(_playerController);
    GameManager::moveController = GameManager::playerController->getComponent<MoveController>();
}

Routine LevelGenerator::createLevel(Handle<LevelSO> levelSO) {
    const Template<> original = levelSO->levelTemplate();
    // A preload is ready only if it was of this very level. Otherwise the loading screen gets a frame before the work.
    if (!original.isLoaded()) co_await nextFrame();
    const auto copy = instantiate(original, Vec3());
    const Template<> previous = std::exchange(systemOf<LoadedLevels>().currentLevelObject, original);
    if (previous != original) previous.release();

    dispatchEvent(Events::ON_LEVEL_PREFAB_LOADED);
    currentLevelName = copy->name();
    _generatedLevel = copy->getComponent<Level>();
    _generatedLevel->initialize();
    _isLevelLoaded = true;
}

void LevelGenerator::destroyLevel() {
    if (_generatedLevel) _generatedLevel->object().destroy();
}

void LevelGenerator::onPrepareNextLevel(Handle<LevelSO> levelSO) {
    auto& levels = systemOf<LoadedLevels>();
    levels.nextLevelObject.release();
    // A failure here must not spoil the end game; the next load will meet it again and deal with it.
    safely([&] {
        levels.nextLevelObject = levelSO->levelTemplate();
        levels.nextLevelObject.loadAsync(this, [] {});
    });
}

} // namespace ys
