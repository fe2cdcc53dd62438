#pragma once

#include "engine/scene/template.h"
#include "framework/singletons/singleton.h"

namespace ys {

class Level;
class LevelSO;
class PlayerController;
class SceneManager;

/// Puts the player and the level into the scene, and loads the next level's template while the end game is played.
class LevelGenerator : public BaseSingleton<LevelGenerator> {
public:
    void fields(Fields& f) override;
    void initialize();
    /// The loading screen stays until the level exists. One that cannot be made is replaced by the tutorial level.
    Routine loadLevel(Handle<LevelSO> levelSO);
    void destroyLevel();
    Handle<Level> GeneratedLevel() const { return _generatedLevel; }

    static inline std::string currentLevelName;

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onPrepareNextLevel(Handle<LevelSO> levelSO);
    void awaitLevelBehind(SceneManager& loader);
    void createPlayer();
    Routine createLevel(Handle<LevelSO> levelSO);

    Template<PlayerController> _playerController;
    Handle<Level> _generatedLevel;
    bool _isLevelLoaded = false;
};

} // namespace ys
