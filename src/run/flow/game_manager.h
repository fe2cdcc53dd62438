#pragma once

#include "framework/data/text_asset.h"
#include "framework/singletons/singleton.h"
#include "run/flow/game_state.h"

namespace ys {

class CameraManager;
class LevelGenerator;
class LevelManager;
class LevelSO;
class MetaSO;
class MoveController;
class PlayerController;
class UltimateManager;

/// Owns the state of a run, starts the run's managers in order and loads the level. Every run is one load of its scene.
class GameManager : public BaseSingleton<GameManager> {
public:
    /// Menu where there is no manager.
    static GameState gameState();
    /// Broadcasts the state, also when it is the current one.
    static void setGameState(GameState state);
    static GameState PrevGameState();
    /// On the track or in the end game.
    static bool isRunning();

    void fields(Fields& f) override;
    void initialize();
    void loadLevel(Handle<LevelSO> levelSO);

    /// The values of the bullet doors at that upgrade level; past the table's end, its last row.
    std::vector<int> getDoorValues(int level) const;
    int BulletDoorLevelDataCount() const { return int(_bulletDoorLevelDatas.size()); }

    /// The first touch may start the run.
    bool isAvailableToStart = false;
    /// Movement, firing, pets and enemies stand still.
    static inline bool isPause = false;
    static inline Handle<MoveController> moveController;
    static inline Handle<PlayerController> playerController;

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onStart() override { initialize(); }
    void onGameStateChanged(GameState state);
    void giveSettlementBullets();
    Routine runLevelLoad(Handle<LevelSO> levelSO);

    Handle<MetaSO> _metaSo;
    Handle<CameraManager> _cameraManager;
    Handle<LevelManager> _levelManager;
    Handle<LevelGenerator> _levelGenerator;
    Handle<UltimateManager> _ultimateManager;
    TextAsset _defaultDoorValueJson;
    GameState _gameState = GameState::Menu;
    GameState _prevGameState = GameState::Menu;
    std::vector<std::string> _bulletDoorLevelDatas;
};

} // namespace ys
