#pragma once

#include "popups/base/base_rewarded_popup.h"

namespace ys {

class ActiveLeaderboardController;
class Button;
class LeagueStatsEffects;
class LevelUpEffects;

/// Plays the player's climb after a run and closes by itself. A promotion hands over to the LeagueStatsPopup.
class ActiveLeaderboardPopup : public BaseRewardedPopup {
public:
    using BasePopup::show;

    void fields(Fields& f) override;
    void initialize() override;
    void show(Action onComplete, Action onSkipped) override;
    /// Works once a showing.
    void closeAfterSec(bool hasLevelUp);

    /// They go when the league statistics take over.
    std::vector<Handle<SceneObject>> hideObjects;

private:
    void showOwnParts(bool on);
    Routine closeIfStuck();
    Routine close(bool hasLevelUp);

    Handle<ActiveLeaderboardController> _leaderboardController;
    Handle<Image> _backgroundImage;
    bool _isClosed = false;
    RoutineHandle _waitForCloseCorotune;
};

/// The promotion, if asked for, and then the list of leagues.
class LeagueStatsPopup : public BaseRewardedPopup {
public:
    using BasePopup::show;

    /// With `autoHide` it closes by itself and has no back button.
    static Handle<LeagueStatsPopup> RequestPopup(bool showRankUp, bool autoHide);

    void fields(Fields& f) override;
    void show(bool animated, Action onComplete, Action onSkipped) override;

private:
    void onEnable() override;
    void onDisable() override;
    void OnBackButtonClicked();
    Routine play();

    Handle<LevelUpEffects> _levelUpEffects;
    Handle<LeagueStatsEffects> _statsEffects;
    Handle<Button> _backButton;
    bool _showRankUp = false;
    bool _autoHide = false;
};

} // namespace ys
