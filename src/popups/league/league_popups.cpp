/*
 * Shows the leaderboard climb and, after a promotion, the league statistics on top of it. The
 * controller's callback and a five-second timeout both end in closeAfterSec, where the first to
 * arrive wins and starts the timed closing. With a level-up, that closing opens the statistics
 * popup before it hides its own. RequestPopup stores the flags of the statistics popup before
 * showing it, because its play routine reads them as it runs.
 */
#include "popups/league/league_popups.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "popups/base/popup_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "ui/leaderboard/active_leaderboard_controller.h"
#include "ui/leaderboard/league_effects.h"
#include "ui/navigation/navigation_menu_type.h"

namespace ys {

REGISTER(ActiveLeaderboardPopup);
REGISTER(LeagueStatsPopup);

void ActiveLeaderboardPopup::fields(Fields& f) {
    BaseRewardedPopup::fields(f);
    f("_leaderboardController", _leaderboardController)("_backgroundImage", _backgroundImage);
    f("hideObjects", hideObjects);
}

void ActiveLeaderboardPopup::initialize() {
    BaseRewardedPopup::initialize();
    _leaderboardController->initialize();
    showOwnParts(true);
}

void ActiveLeaderboardPopup::showOwnParts(bool on) {
    _backgroundImage->setEnabled(on);
    for (const auto& part : hideObjects) part->setActive(on);
}

void ActiveLeaderboardPopup::show(Action onComplete, Action onSkipped) {
    BaseRewardedPopup::show(std::move(onComplete), std::move(onSkipped));
    _isClosed = false;
    // The timeout starts before the controller, so a callback that comes at once finds a handle to
    // stop.
    _waitForCloseCorotune = start(closeIfStuck());
    _leaderboardController->show([this](bool hasLevelUp) { closeAfterSec(hasLevelUp); });
}

Routine ActiveLeaderboardPopup::closeIfStuck() {
    co_await seconds(5);
    // closeAfterSec stops whatever this handle holds. It is emptied first because the routine it
    // held is the one still running here.
    _waitForCloseCorotune = {};
    closeAfterSec(false);
}

void ActiveLeaderboardPopup::closeAfterSec(bool hasLevelUp) {
    // The exchange sets the flag and tests its old value in one step, so a late callback after the
    // timeout neither records the rank again nor starts a second close. Only show clears the flag.
    if (std::exchange(_isClosed, true)) return;
    _waitForCloseCorotune.stop();
    InventoryManager::updateShownLastRank(LeaderboardManager::instance()->CurrentRank);
    start(close(hasLevelUp));
}

Routine ActiveLeaderboardPopup::close(bool hasLevelUp) {
    if (hasLevelUp) {
        InventoryManager::removeNavMenuNotifyFrom(NavigationMenuType::Leaderboard);
        co_await seconds(1);
        LeagueStatsPopup::RequestPopup(true, true);
        showOwnParts(false);
    }
    // A level-up takes 1 + 3 = 4 seconds in all, with the statistics opened after the first;
    // without one, the popup hides after 2.
    co_await seconds(hasLevelUp ? 3 : 2);
    hide(BasePopupCloseReason::AUTO);
}

Handle<LeagueStatsPopup> LeagueStatsPopup::RequestPopup(bool showRankUp, bool autoHide) {
    const auto popup = PopupManager::GetPopup<LeagueStatsPopup>(PopupType::LeagueStats);
    if (!popup) return {};
    popup->_showRankUp = showRankUp;
    popup->_autoHide = autoHide;
    popup->show(false, {}, {});
    return popup;
}

void LeagueStatsPopup::fields(Fields& f) {
    BaseRewardedPopup::fields(f);
    f("_levelUpEffects", _levelUpEffects)("_statsEffects", _statsEffects)("_backButton", _backButton);
}

void LeagueStatsPopup::onEnable() {
    BaseRewardedPopup::onEnable();
    _backButton->onClick.add(this, &LeagueStatsPopup::OnBackButtonClicked);
}

void LeagueStatsPopup::onDisable() {
    BaseRewardedPopup::onDisable();
    _backButton->onClick.removeAll(this);
}

void LeagueStatsPopup::OnBackButtonClicked() {
    // Ends play before hiding, so that its remaining steps do not run on after the player has
    // left.
    stopAllRoutines();
    hide(BasePopupCloseReason::PLAYER_CLOSE);
}

void LeagueStatsPopup::show(bool animated, Action onComplete, Action onSkipped) {
    BaseRewardedPopup::show(animated, std::move(onComplete), std::move(onSkipped));
    // A repeated show would otherwise leave the earlier play running beside the new one, both
    // switching the same effects.
    stopAllRoutines();
    start(play());
}

Routine LeagueStatsPopup::play() {
    _levelUpEffects->object().setActive(false);
    _statsEffects->object().setActive(false);
    _backButton->object().setActive(!_autoHide);
    if (_showRankUp) {
        co_await _levelUpEffects->ShowRoutine();
        co_await seconds(1);
        _levelUpEffects->Hide();
    }
    _statsEffects->Initialize();
    co_await _statsEffects->ShowRoutine();
    // Without autoHide the routine ends here and the popup waits for the back button; otherwise it
    // hides 3 seconds after the statistics have played.
    if (!_autoHide) co_return;
    co_await seconds(3);
    hide(BasePopupCloseReason::AUTO);
}

} // namespace ys
