/*
 * Shows one month of daily levels as a grid, starts the chosen day and celebrates a day that was
 * won. The cells are built once and refilled by SelectMonth(), after which SelectDay() marks one
 * of them; both keep the selected date, month and day record that the refresh methods read. A
 * successful play counts the attempt, saves, and stores the day in a system shared between scenes.
 * The condition control reads that stored day to bring the popup back, and open() uses it to
 * choose the month, play the effect and clear it after a win.
 */
#include "popups/calendar/calendar_popup.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/grid_layout.h"
#include "engine/core/engine.h"
#include "engine/text/text.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "framework/loading/scene_manager.h"
#include "framework/save/encrypted_database.h"
#include "platform/log.h"
#include "popups/conditions/condition_control.h"
#include "progress/calendar/calendar_manager.h"
#include "progress/rewards/rewards_manager.h"
#include "run/levels/level_manager.h"
#include "ui/buttons/ui_base_video_button.h"
#include "ui/calendar/calendar_views.h"
#include "ui/widgets/custom_layout_rebuilder.h"
#include "ui/widgets/ui_formatable_text.h"

namespace ys {
namespace {

constexpr float fadeTime = 0.25f; // seconds
// The grid starts on Sunday, so a month that begins on a Saturday needs six blank cells before day
// 1.
constexpr int emptyDayCount = 6, maxDayCount = 31;
constexpr std::array weekdayNames{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

DateTime now() {
    return CalendarManager::instance()->CurrentDate();
}

struct LastPlayedDay : System {
    std::optional<CalendarLevelData> day;
};

} // namespace

/// Leads back to the calendar after a daily level.
class CalendarPopupConditionalControl : public ConditionControl {
    bool isConditionMet() override {
        // Stays met as long as a day is stored, and open() clears that day only after a win has
        // been shown.
        return getComponent<CalendarPopup>() && !LevelManager::isCalendarLevel() && CalendarPopup::LastPlayLevelData();
    }
};

REGISTER(CalendarPopup);
REGISTER(CalendarPopupConditionalControl);

std::optional<CalendarLevelData>& CalendarPopup::lastPlayLevelData() {
    return systemOf<LastPlayedDay>().day;
}

void CalendarPopup::fields(Fields& f) {
    BasePopup::fields(f);
    f("_calendarDataSo", _calendarDataSo)("_calendarDayItemTemplate", _calendarDayItemTemplate)("_dayNames", _dayNames);
    f("_containerCanvasGroup", _containerCanvasGroup)("_calendarProgress", _calendarProgress);
    f("_closeButton", _closeButton)("_prevMonthButton", _prevMonthButton)("_nextMonthButton", _nextMonthButton);
    f("_currentMonthTextObject", _currentMonthTextObject)("_dateGrid", _dateGrid)("_completedButton", _completedButton);
    f("_playButton", _playButton)("_playButtonTexts", _playButtonTexts);
    f("_completeEffectCanvasGroup", _completeEffectCanvasGroup)("_completeEffectParticle", _completeEffectParticle);
    f("_completeEffectTargetRoot", _completeEffectTargetRoot);
}

void CalendarPopup::onAwake() {
    _completeEffectCanvasGroup->object().setActive(false);
    BasePopup::onAwake();
    _closeButton->onClick.add(this, &CalendarPopup::OnCloseButtonClicked);
    _prevMonthButton->onClick.add(this, &CalendarPopup::OnPrevMonthButtonClicked);
    _nextMonthButton->onClick.add(this, &CalendarPopup::OnNextMonthButtonClicked);
    _playButton->onCustomValidate = [this] { return OnPlayButtonCustomValidate(); };
    _playButton->onSuccess.add(this, &CalendarPopup::OnPlayButtonSuccess);
}

void CalendarPopup::show(Action onComplete, Action onSkipped) {
    BasePopup::show(std::move(onComplete), std::move(onSkipped));
    // SelectMonth() indexes the cells directly, so they must exist before open() runs.
    if (_dayItems.empty()) buildGrid();
    start(open());
}

void CalendarPopup::hide(BasePopupCloseReason reason) {
    // Input stops at once, but the base popup closes only when the fade is over, a quarter of a
    // second later.
    _containerCanvasGroup->interactable = false;
    _fade.kill();
    _fade = tweenFade(*_containerCanvasGroup, 0, fadeTime).from(1.f).link(this).onComplete([this, reason] {
        BasePopup::hide(reason);
    });
}

void CalendarPopup::buildGrid() {
    for (int i = 0; i < emptyDayCount; ++i)
        RectTransform::of(*_emptyDays.emplace_back(SceneObject::create("Empty Day", &_dateGrid->object())));
    for (int day = 1; day <= maxDayCount; ++day) {
        const auto cell = _dayItems.emplace_back(instantiate(_calendarDayItemTemplate, &_dateGrid->object()));
        cell->object().setName("Day" + toText(day));
        cell->setText(toText(day));
        cell->onClicked = [this, day] { OnDayButtonClicked(day); };
    }
    for (std::size_t i = 0; i < _dayNames.size(); ++i) _dayNames[i]->SetText(weekdayNames.at(i));
}

Routine CalendarPopup::open() {
    const auto played = lastPlayLevelData();
    const DateTime target =
        played ? DateTime::fromDate(played->monthData->year, played->monthData->month, played->dayData->day) : now();
    SelectMonth(target);
    UICalendarDayItem& cell = SelectDay(target.day());

    _containerCanvasGroup->interactable = false;
    _fade.kill();
    _fade = tweenFade(*_containerCanvasGroup, 1, fadeTime).from(0.f);
    if (played && played->dayData->isCompleted) {
        // SelectMonth() has already drawn the won day as Completed. It goes back to its open look
        // here, so that the effect can turn it to Completed before the player's eyes.
        cell.setState(openStateOf(target.day()));
        // The chain opens the popup while the loading screen is still up.
        while (SceneManager::instance()->isLoading()) co_await nextFrame();
        co_await playCompleteEffect(cell, 1.5f);
        // Cleared after the effect: if the scene goes away midway, the day is still stored and the
        // win can be shown later.
        lastPlayLevelData().reset();
    } else {
        co_await _fade;
    }
    _containerCanvasGroup->interactable = true;
    _completeEffectCanvasGroup->object().setActive(false);
}

// Lifts the cell out of the grid, plays the win on it and puts it back at its old parent, place
// and scale. The awaited steps take 0.1, 0.25, 0.4, 0.15 and 0.1 of the duration, which add up to
// the whole: 1.5 seconds as open() calls it.
Routine CalendarPopup::playCompleteEffect(Handle<UICalendarDayItem> cell, float duration) {
    SceneObject& item = cell->object();
    const auto parent = item.parent();
    const int siblingIndex = item.siblingIndex();
    const Vec3 scale = item.localScale();

    cell->setIsSelected(false);
    item.setParent(_completeEffectTargetRoot);
    _completeEffectParticle->setPosition(item.position());
    _completeEffectCanvasGroup->object().setActive(true);
    Tween step = tweenFade(*_completeEffectCanvasGroup, 1, 0.1f * duration).from(0.f);
    co_await step;

    // Not awaited: it runs beside the scaling below, which takes equally long.
    tweenRotate(item, Vec3(0), 0.25f * duration).ease(Ease::Linear);
    step = tweenScale(item, 2.f, 0.25f * duration).ease(Ease::Linear);
    co_await step;

    cell->setState(CalendarDayItemState::Completed);
    step = punchScale(item, Vec3(0.5f), 0.4f * duration);
    co_await step;

    cell->setIsSelected(true);
    step = tweenScale(item, scale, 0.15f * duration).ease(Ease::Linear);
    co_await step;

    step = tweenFade(*_completeEffectCanvasGroup, 0, 0.1f * duration);
    co_await step;
    item.setParent(parent);
    item.setSiblingIndex(siblingIndex);
}

void CalendarPopup::turnPage(int months) {
    SelectMonth(_selectedDateTime.addMonths(months));
    // On 20 May, paging back selects 1 April and paging forward again selects 20 May.
    // isCurrentMonth() already looks at the new month, since SelectMonth() has stored it.
    SelectDay(isCurrentMonth() ? now().day() : 1);
    // Rewound first, so that quick paging does not start a punch from a half-scaled title.
    _monthChangeTween.rewindAndKill();
    _monthChangeTween = punchScale(_currentMonthTextObject->object(), Vec3(0.15f), 0.25f);
}

bool CalendarPopup::isCurrentMonth() const {
    return _selectedDateTime.year() == now().year() && _selectedDateTime.month() == now().month();
}

CalendarDayItemState CalendarPopup::openStateOf(int day) const {
    // With today the 10th, day 9 is Unlocked, day 10 is CurrentDay and day 11 is Locked. Outside
    // the current month the day number plays no part.
    if (!isCurrentMonth() || day < now().day()) return CalendarDayItemState::Unlocked;
    return day == now().day() ? CalendarDayItemState::CurrentDay : CalendarDayItemState::Locked;
}

void CalendarPopup::SelectMonth(DateTime date) {
    _selectedDateTime = date;
    _selectedMonth = _calendarDataSo->GetMonthData(date.year(), date.month());
    _levelListSo = CalendarManager::instance()->GetLevelList(date);

    const int firstWeekday = int(DateTime::fromDate(date.year(), date.month(), 1).dayOfWeek());
    // A month that begins on a Wednesday, weekday 3, shows blanks 0 to 2.
    for (int i = 0; i < emptyDayCount; ++i) _emptyDays[i]->setActive(i < firstWeekday);
    for (int day = 1; day <= maxDayCount; ++day) {
        UICalendarDayItem& cell = *_dayItems[day - 1];
        cell.object().setActive(day <= daysInMonth());
        cell.ClearData();
        cell.SetData(_selectedMonth->GetDayData(day));
        const CalendarDayItemState state = openStateOf(day);
        // A day still ahead stays Locked even if its record says completed, as can happen when the
        // date was set back.
        const bool isCompleted = state != CalendarDayItemState::Locked && cell.Data && cell.Data->isCompleted;
        cell.setState(isCompleted ? CalendarDayItemState::Completed : state);
    }
    // Must come before Refresh(): SelectDay() moves its cell behind the others, and laid out in
    // that order a selected day 5 would land after day 31.
    resetSelection();
    Refresh();
}

// Does not deselect the previous cell; callers go through resetSelection() first, directly or by
// SelectMonth(). A day past the end is pulled back, such as 31 to 30 in June.
UICalendarDayItem& CalendarPopup::SelectDay(int day) {
    day = clamp(day, 1, daysInMonth());
    _selectedDateTime = DateTime::fromDate(_selectedDateTime.year(), _selectedDateTime.month(), day);
    _selectedDay = _selectedMonth->GetDayData(day);
    UICalendarDayItem& cell = *_dayItems[day - 1];
    cell.setIsSelected(true);
    cell.object().setAsLastSibling();
    RefreshButtons();
    return cell;
}

void CalendarPopup::resetSelection() {
    for (const auto& cell : _dayItems) {
        cell->setIsSelected(false);
        cell->object().setAsLastSibling();
    }
}

void CalendarPopup::OnDayButtonClicked(int day) {
    resetSelection();
    SelectDay(day);
}

void CalendarPopup::Refresh() {
    _currentMonthTextObject->setText(_selectedDateTime.format("MMMM yyyy"));
    _dateGrid->setEnabled(true);
    CustomLayoutRebuilder::ForceRebuildChildrenLayoutImmediate(&object());
    _dateGrid->setEnabled(false);
    RefreshButtons();
    RefreshProgress();
}

void CalendarPopup::RefreshButtons() {
    // With MinPrevMonth() at 3 on 20 May, the limit is 20 March. 1 April lies after it, so March
    // can still be opened; from 1 March the button is off.
    const DateTime earliest = now().addMonths(1 - CalendarManager::instance()->MinPrevMonth());
    _prevMonthButton->setInteractable(_selectedDateTime > earliest);
    _nextMonthButton->setInteractable(_selectedDateTime < now());

    const bool isCompleted = _selectedDay && _selectedDay->isCompleted;
    _completedButton->setActive(isCompleted);
    // A month without levels sells nothing.
    _playButton->object().setActive(!isCompleted && !_levelListSo->list.empty());
    _playButton->RefreshStatus();
    for (const auto& text : _playButtonTexts) text->SetTextValues(_selectedDateTime.format("d MMMM yyyy"));
}

void CalendarPopup::RefreshProgress() {
    using enum CalendarProgressItemState;
    const int days = daysInMonth(), completed = _selectedMonth->CompletedDayCount();
    // In a month of 30 days the bar is full at 29 completed days. A reward for day 15 sits at
    // 14/29 and can be claimed from 14 completed days on, so it opens just as the bar reaches it.
    // A target of 31 is clamped to 30 and sits at the end.
    const auto shareOf = [days](int completedDays) { return clamp01(float(completedDays) / float(days - 1)); };

    UICalendarProgress& bar = _calendarProgress->Builder();
    for (int id = 0; id < int(_levelListSo->rewardData.size()); ++id) {
        const auto& [targetDay, item] = _levelListSo->rewardData[id];
        const int day = clamp(targetDay, 1, days);
        const auto record = _selectedMonth->GetRewardData(id);
        const auto state = record && record->isClaimed ? Claimed : completed >= day - 1 ? WaitClaim : Normal;
        const auto reward = RewardsManager::instance()->GetRewardItemById(item.scriptItemId);
        UICalendarProgressItem& marker = bar.AddReward({reward, item, state}, day, shareOf(day - 1));
        // Holds its own month, so a claim is booked there even if another page has been selected
        // since.
        marker.onClaimed = [month = _selectedMonth, id](const CalendarItemRewardData&) {
            month->AddRewardData(id);
            EncryptedDatabase::SaveGame();
        };
    }
    bar.setProgress(shareOf(completed));
}

bool CalendarPopup::OnPlayButtonCustomValidate() const {
    // True makes the play free. A day without a record counts as not yet played.
    return (!_selectedMonth || isCurrentMonth()) && !(_selectedDay && _selectedDay->plays > 0);
}

void CalendarPopup::OnPlayButtonSuccess(VideoStatus status) {
    if (!_selectedMonth) return;
    _containerCanvasGroup->interactable = false; // a second tap would be charged as a replay
    const int day = _selectedDateTime.day();
    if (!_selectedDay) _selectedDay = _selectedMonth->days.add({day});
    ++_selectedDay->plays;
    // Saved before the level loads, so that a player who leaves it midway has still used up the
    // free play.
    EncryptedDatabase::SaveGame();

    lastPlayLevelData() = {_selectedMonth, _selectedDay, _levelListSo->levelOfDay(day)};
    LevelManager::instance()->goToCalendarLevel(*lastPlayLevelData());
    Log::info("[CalendarPopup::OnPlayButtonSuccess({})] Selected Date = {}", enumName(status),
              _selectedDateTime.format());
}

} // namespace ys
