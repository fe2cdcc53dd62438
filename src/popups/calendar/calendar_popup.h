#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "platform/date.h"
#include "popups/base/base_popup.h"
#include "progress/calendar/calendar_data_so.h"
#include "ui/buttons/video_status.h"

namespace ys {

class Button;
class CalendarLevelListSO;
class CanvasGroup;
class GridLayout;
class Text;
class UIBaseVideoButton;
class UICalendarDayItem;
class UICalendarProgress;
class UIFormatableText;
enum class CalendarDayItemState;

/// A month of daily levels and its rewards. The first play of a day of this month is free; any other costs a ticket or
/// a video.
class CalendarPopup : public BasePopup {
public:
    /// The day last started here, until it is won and that has been shown. It outlives the scene, not the launch.
    static const std::optional<CalendarLevelData>& LastPlayLevelData() { return lastPlayLevelData(); }

    void fields(Fields& f) override;
    using BasePopup::show;
    void show(Action onComplete, Action onSkipped) override;
    /// Fades out first.
    void hide(BasePopupCloseReason reason) override;

private:
    void onAwake() override;
    void OnCloseButtonClicked() { hide(BasePopupCloseReason::PLAYER_CLOSE); }
    void OnPrevMonthButtonClicked() { turnPage(-1); }
    void OnNextMonthButtonClicked() { turnPage(1); }
    void OnDayButtonClicked(int day);
    bool OnPlayButtonCustomValidate() const;
    void OnPlayButtonSuccess(VideoStatus status);

    void buildGrid();
    Routine open();
    Routine playCompleteEffect(Handle<UICalendarDayItem> cell, float duration);
    void turnPage(int months);
    void SelectMonth(DateTime date);
    UICalendarDayItem& SelectDay(int day);
    void resetSelection();
    bool isCurrentMonth() const;
    int daysInMonth() const { return DateTime::daysInMonth(_selectedDateTime.year(), _selectedDateTime.month()); }
    /// Of a day that is not completed.
    CalendarDayItemState openStateOf(int day) const;
    void Refresh();
    void RefreshButtons();
    void RefreshProgress();

    static std::optional<CalendarLevelData>& lastPlayLevelData();

    Handle<CalendarDataSO> _calendarDataSo;
    Template<UICalendarDayItem> _calendarDayItemTemplate;
    std::vector<Handle<UIFormatableText>> _dayNames; // Sunday first
    Handle<CanvasGroup> _containerCanvasGroup;
    Handle<UICalendarProgress> _calendarProgress;
    Handle<Button> _closeButton, _prevMonthButton, _nextMonthButton;
    Handle<Text> _currentMonthTextObject;
    /// Enabled only while it lays out, since the selected cell is moved to the front.
    Handle<GridLayout> _dateGrid;
    Handle<SceneObject> _completedButton;
    Handle<UIBaseVideoButton> _playButton;
    std::vector<Handle<UIFormatableText>> _playButtonTexts;
    Handle<CanvasGroup> _completeEffectCanvasGroup;
    Handle<SceneObject> _completeEffectParticle, _completeEffectTargetRoot;

    std::vector<Handle<SceneObject>> _emptyDays;
    std::vector<Handle<UICalendarDayItem>> _dayItems;
    Handle<CalendarLevelListSO> _levelListSo;
    DateTime _selectedDateTime;
    std::shared_ptr<CalendarDataSO::MonthData> _selectedMonth;
    std::shared_ptr<CalendarDataSO::DayData> _selectedDay; // none for a day never played
    Tween _monthChangeTween, _fade;
};

} // namespace ys
