#pragma once

#include "devtools/panel_buttons.h"
#include "framework/events/behaviour.h"

namespace ys {

class BackpackSO;
class DataSO;
class Dropdown;
class InputField;
class InventorySO;
class LogConsole;
class Text;
class Toggle;

/// The testers' panel: level jumps, progress, the game clock, ads, a reset and the overlays. It exists only while the
/// remote switch is on, and opens from the settings or with three fingers in the upper half of the screen.
class AdminPanel : public Behaviour {
public:
    /// These outlive scene loads but not the launch, and are never saved.
    struct Switches {
        bool isOpenScreenStats = false;
        /// Interstitials count as shown, and rewarded videos pay at once.
        bool disableAds = false;
        bool showStageLevel = false;
        bool fireRateGraph = false;
        /// A level jump also sets the progress that a player would have by then.
        bool levelRequirement = false;
        bool isActive = false;
    };
    static Switches& switches();

    static bool isAllowed();
    /// Undoes what would stall the next load of the run, or put another level in the place of the chosen one.
    static void prepareReload();

    void fields(Fields& f) override;

    void togglePanel();
    void onClick_Close();
    void ShowMetaPanel();

    void onClick_GOLevel();
    void onClick_GONext();
    void onClick_ResetData();

    void OnPlayPause();
    /// Lets one frame of game time pass.
    void OnPlayPauseNext();
    void onClickChangeFPS();

    void onClick_ChangeMoney();
    void onClick_AddYears(int year);
    void onClick_AddPerminentYears(int year);
    void onClick_AddPerminentMaxYears();
    void onClick_AddScoreTheLeaderboard(int score);
    void onClick_ResetCooldown();

    void onClick_SendLastLogs();
    void onClick_OpenConsole();
    void CopyDeviceId();
    void CopySaveData();

private:
    void onAwake() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override { removeAllListeners(); }
    void onUpdate() override;

    void bindButtons();
    void bindToggles();
    void refreshControls();
    void refreshYear();
    void onGloveDropdownValueChanged(int index);
    void updateUpgradesByLevel(int level);
    void reportLevelCompleted();

    Handle<DataSO> _dataSO;
    Handle<InventorySO> _inventorySO;
    Handle<BackpackSO> _backpackSO;
    Handle<SceneObject> _container, _metaContainer, _statsContainer, _frameRateGraph, _fireRateGraph;
    Handle<LogConsole> _console;
    Handle<InputField> _levelNumberInput, _moneyNumberInput;
    Handle<Text> _currentYearYext, _deviceIdTextObject, _currentFPSText;
    Handle<Dropdown> _gloveDropdown;
    Handle<Toggle> _levelRequementToggle, _screenStatsToggle, _showFpsToggle, _disableAdsToggle, _showStageToggle,
        _fireRateGraphToggle;
    std::vector<AmountButton> _yearButtons, _permanentYearButtons, _scoreButtons;

    bool _isOpen = false;
    bool _isPlayPauseNext = false;
    long long _steppedFrame = 0; // the one frame that a step lets pass
};

} // namespace ys
