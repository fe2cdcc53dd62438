/*
 * Fills the battle pass window from the player's saved record and plays what changed since it was
 * last seen. show() leads to updateData(), which picks the running pass if there is an active
 * record, the notice if the pass is announced, and otherwise closes at once. A running pass gets
 * its score bar first, then its reward rows, then a routine that unlocks the newly reached rows in
 * turn. The record is shared and changed on the way, so the order of these steps matters. hide()
 * ends the countdown, routine and tween that opening may have started.
 */
#include "popups/battle_pass/battle_pass_popup.h"

#include "engine/canvas/button.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "framework/save/encrypted_database.h"
#include "popups/base/popup_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/inventory_so.h"
#include "run/flow/game_state.h"
#include "ui/battle_pass/battle_pass_widgets.h"
#include "ui/battle_pass/ui_battle_pass_list_item.h"
#include "ui/tooltips/tool_tips.h"

#include <algorithm>

namespace ys {
namespace {

constexpr float focusSpeed = 3; // scrolls a second

// Levels here are row numbers from 0, as in the claimed lists. An unreached level is Locked even
// if the list holds it.
BattlePassRewardItemAvailability availabilityOf(int level, bool isReached, const std::vector<int>& claimed) {
    using enum BattlePassRewardItemAvailability;
    if (!isReached) return Locked;
    return std::ranges::count(claimed, level) > 0 ? Claimed : AvailableToClaim;
}

} // namespace

REGISTER(BattlePassPopup);

Handle<BattlePassPopup> BattlePassPopup::RequestPopup(Action onCompleted, Action onSkipped) {
    const auto popup = PopupManager::GetPopup<BattlePassPopup>(PopupType::BattlePass);
    if (popup) popup->show(std::move(onCompleted), std::move(onSkipped));
    return popup;
}

void BattlePassPopup::fields(Fields& f) {
    BasePopup::fields(f);
    f("_noticeContainer", _noticeContainer)("_runningContainer", _runningContainer)("_closeButton", _closeButton);
    f("_titleNoticeText", _titleNoticeText)("_timeNoticeText", _timeNoticeText);
    f("_descriptionNoticeText", _descriptionNoticeText)("_scoreProgress", _scoreProgress)("_scrollRect", _scrollRect);
    f("_itemParent", _itemParent)("_listItem", _listItem)("_listFooterItem", _listFooterItem);
    f("_titleText", _titleText)("_timeText", _timeText)("_descriptionText", _descriptionText);
}

void BattlePassPopup::onAwake() {
    BasePopup::onAwake();
    _closeButton->onClick.add(this, &BattlePassPopup::onClickExit);
}

void BattlePassPopup::initialize() {
    BasePopup::initialize();
    _noticeContainer->setActive(false);
    _runningContainer->setActive(false);
}

void BattlePassPopup::show(Action onComplete, Action onSkipped) {
    BasePopup::show(std::move(onComplete), std::move(onSkipped));
    updateData();
}

void BattlePassPopup::hide(BasePopupCloseReason reason) {
    removeListener(Events::ON_GAME_STATE_CHANGED, &BattlePassPopup::onGameStateChanged);
    if (_countDown) _countDown->stop();
    _unlockRoutine.stop();
    _focusTween.kill();
    BasePopup::hide(reason);
}

void BattlePassPopup::onGameStateChanged(GameState state) {
    if (state == GameState::GamePlay) hide(BasePopupCloseReason::AUTO);
}

void BattlePassPopup::showTooltipMessage(const std::string& text, const SceneObject& pivot) const {
    TextToolTipManager::instance()->show(text, pivot);
}

void BattlePassPopup::onCountdownTick(const std::string& date) {
    _timeText->setText(date);
    _timeNoticeText->setText(date);
}

void BattlePassPopup::updateData() {
    // Comes before the choice below, because its last branch calls hide(), which takes the
    // listener off again.
    addListener(Events::ON_GAME_STATE_CHANGED, &BattlePassPopup::onGameStateChanged);
    const auto manager = BattlePassManager::instance();
    const auto record = InventoryManager::getActivePassData();
    const bool isAnnounced = manager->BattlePassState() == BattlePassState::Notice;
    _runningContainer->setActive(record != nullptr);
    _noticeContainer->setActive(isAnnounced);
    if (record)
        showRunning(manager->BattlePassData(), *record);
    else if (isAnnounced)
        showNotice(manager->BattlePassData());
    else
        hide(BasePopupCloseReason::AUTO);
}

void BattlePassPopup::showNotice(const BattlePassData& pass) {
    _titleNoticeText->setText(pass.passTitle);
    _descriptionNoticeText->setText(pass.noticeDescription);
    _countDown.emplace(pass.startTimestamp, *this, this);
}

void BattlePassPopup::showRunning(const BattlePassData& pass, BattlePassSaveData& record) {
    updateScoreProgress(record);
    // Needs the old lastSeenClaimedLevel, which is overwritten further down: rows below it are
    // drawn as done, the rest is left to unlockRows().
    fillRows(pass, record);
    _titleText->setText(pass.passTitle);
    _descriptionText->setText(pass.description);
    // unlockRows() hides this button until its end. After a hide() that stopped the routine
    // midway, it would still be hidden at the next opening.
    _closeButton->object().setActive(true);

    // Capped by the rows that exist. With pass level 3, last seen level 1 and 10 rows, row 0 is
    // drawn as done and the routine unlocks rows 1 and 2.
    const int reached = std::min(record.passLevel, int(_createdListItems.size()));
    if (record.passLevel != record.lastSeenClaimedLevel) {
        // A damaged save may hold any level as shown: the rows unlocked are those from it that exist.
        const int firstNew = std::max(std::exchange(record.lastSeenClaimedLevel, record.passLevel), 0);
        EncryptedDatabase::SaveGame();
        _unlockRoutine = start(unlockRows(firstNew, reached));
    }
    // Fires before the half-second wait in unlockRows() is over, so with new rows the list heads
    // for the last reached one first and then turns to the first new one.
    _focusTween = delayedCall(this, 0.2f, [this, reached] { focusOn(std::max(reached - 1, 0)); });
    _countDown.emplace(pass.finishTimestamp, *this, this);
}

void BattlePassPopup::updateScoreProgress(BattlePassSaveData& record) {
    const auto manager = BattlePassManager::instance();
    // A finished pass stays on its last level, with a full bar.
    const bool isFinished = manager->isFinalLevel(record.passLevel);
    // At pass level 3 the bar names level 4 and runs to getScore(3).
    const int level = isFinished ? record.passLevel : record.passLevel + 1;
    const int required = manager->getScore(record.passLevel), score = isFinished ? required : record.passScore;
    const Action countUp = [bar = _scoreProgress, level, score, required] {
        bar->updateProgressAnimative(level, score, required);
    };

    if (std::exchange(record.hasLevelUp, false)) {
        // The flag is cleared as it is read, so a level-up plays once. The count towards the next
        // level follows it, unless the pass is finished.
        _scoreProgress->updateProgressLevelUp(record.passLevel, level, 0, manager->getScore(record.passLevel - 1),
                                              isFinished ? Action{} : countUp);
        EncryptedDatabase::SaveGame();
    } else if (std::exchange(lastOpenedLevel, InventoryManager::level()) == InventoryManager::level()) {
        // Opened again in the same game level, so the bar is set without counting. The exchange in
        // the condition also stores the current level for the next opening.
        _scoreProgress->setInitData(level, score, required);
    } else {
        countUp();
    }
}

void BattlePassPopup::fillRows(const BattlePassData& pass, const BattlePassSaveData& record) {
    auto& rows = _createdListItems;
    while (rows.size() < pass.rewardProgress.size()) rows.push_back(instantiate(_listItem, _itemParent));
    _listItem->object().setActive(false);
    _listFooterItem->object().setAsLastSibling();

    const int count = int(rows.size());
    for (int i = 0; i < count; ++i) {
        // Pass level 3 opens rows 0, 1 and 2. The paid reward also needs an activated pass and is
        // Locked without one.
        const bool isReached = i < record.passLevel;
        rows[i]->setData(i, pass.rewardProgress[i], availabilityOf(i, isReached, record.claimedFreeRewardList),
                         availabilityOf(i, isReached && record.activatePass, record.claimedPassRewardList), *this);
        rows[i]->setProgressData(i < record.lastSeenClaimedLevel);
    }
    for (int i = 0; i < count; ++i) rows[i]->setIndicator((i + 1 < count ? rows[i + 1] : _listFooterItem)->Indicator());
    Layout::rebuildNow(*_itemParent);
}

// Plays rows first to end - 1 in turn, waiting for the progress of one before scrolling to the
// next. If first is not below end, just the half-second pause remains.
Routine BattlePassPopup::unlockRows(int first, int end) {
    for (int i = first; i < end; ++i) _createdListItems.at(i)->prepareToUnlock();
    _closeButton->object().setActive(false);
    co_await seconds(0.5f);
    for (int i = first; i < end; ++i) {
        focusOn(i);
        co_await _createdListItems[i]->co_CompleteProgress();
        _createdListItems[i]->updateAvailability();
    }
    _closeButton->object().setActive(true);
}

void BattlePassPopup::focusOn(int row) {
    if (row >= int(_createdListItems.size())) return;
    const float target = _scrollRect->positionCentring(RectTransform::of(_createdListItems[row]->object())).y;
    const auto scrollTo = [this](float position) { _scrollRect->setVerticalNormalizedPosition(position); };
    _focusTween.kill();
    // Takes a third of a second whatever the distance. The earlier tween is killed first, so that
    // two do not pull at the list.
    _focusTween = tweenValue(this, _scrollRect->verticalNormalizedPosition(), target, 1 / focusSpeed, scrollTo)
                      .ease(Ease::OutQuad);
}

} // namespace ys
