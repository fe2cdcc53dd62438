#pragma once

#include "ui/menus/base_ui_manager.h"

namespace ys {

class Text;
enum class GameState;

/// The start menu. Its first touch on free screen is the one place where a run begins. It stays on during the run, and
/// what follows the runner hangs below it.
class UIGameMenuCanvas : public UIBaseMenuCanvas<UIMenuType> {
public:
    void fields(Fields& f) override;
    /// Rewrites the level label and the developer line.
    void refresh();
    Handle<SceneObject> playerYearParent() const { return _playerYearParent; }
    Handle<SceneObject> GameMenu() const { return _uiGameMenu; }

    void menuWillAppear() override {}
    void menuDidAppear() override {}
    void menuWillDisappear() override {}
    void menuDidDisappear() override {}

    Signal<> onGameStart;

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onUpdate() override;
    void onGameStateChanged(GameState state);

    Handle<Text> _levelText, _debugLevelText;
    Handle<SceneObject> _playerYearParent;
    Handle<SceneObject> _startGameUpgrades; // all that is only there before the run
    Handle<SceneObject> _uiGameMenu;
};

} // namespace ys
