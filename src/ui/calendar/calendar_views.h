#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "progress/calendar/calendar_data_so.h"
#include "progress/rewards/reward_items.h"
#include "ui/widgets/base_state_behaviour.h"
#include "ui/widgets/ui_progress_bar.h"

namespace ys {

class Button;
class Text;

enum class CalendarDayItemState { None, Unlocked, Locked, CurrentDay, Completed };
enum class CalendarProgressItemState { Normal, WaitClaim, Claimed };

/// One day of the month grid. Its selection is apart from its state.
class UICalendarDayItem : public BaseStateBehaviour<CalendarDayItemState> {
public:
    void fields(Fields& f) override;

    bool IsSelected() const { return _isSelected; }
    void setIsSelected(bool selected) { OnSelectionChanged(std::exchange(_isSelected, selected), selected); }
    void setText(const std::string& text);
    /// Ignores a missing record.
    void SetData(std::shared_ptr<CalendarDataSO::DayData> dayData);
    void ClearData();

    std::shared_ptr<CalendarDataSO::DayData> Data;
    /// Not in the states None and Locked.
    Action onClicked;

private:
    void onEnable() override;
    void onDisable() override;
    void OnSelectionChanged(bool wasSelected, bool selected);

    std::vector<Handle<Text>> _textObjects;
    Handle<Button> _button;
    Vec3 _selectionRotation; // degrees
    Vec3 _selectionScale{1};
    bool _isSelected = false;
    Sequence _sequence;
};

struct CalendarItemRewardData {
    Handle<BaseRewardItemSO> RewardSo;
    RewardItemJsonData JsonData;
    CalendarProgressItemState State = CalendarProgressItemState::Normal;
};

/// A reward on the month's bar. A tap gives it once it is reached; before that, a chest tells what it holds.
class UICalendarProgressItem : public BaseStateBehaviour<CalendarProgressItemState> {
public:
    void fields(Fields& f) override;

    const CalendarItemRewardData& Reward() const { return _reward; }
    void setReward(CalendarItemRewardData reward);
    void setTargetDay(int day);
    void Refresh();
    void ClaimReward();

    float TargetProgress = 0;
    /// Recording the claim is the listener's work.
    std::function<void(const CalendarItemRewardData&)> onClaimed;

private:
    void onEnable() override;
    void onDisable() override;
    void OnStateChanged(CalendarProgressItemState oldState, CalendarProgressItemState newState) override;
    void onClick();

    Handle<Image> _rewardImage;
    Handle<Button> _button;
    Handle<SceneObject> _claimTextObject;
    std::vector<Handle<Text>> _targetDayTextObjects;
    CalendarItemRewardData _reward;
    Tween _tween;
};

/// The month's bar, with a marker where each reward is reached.
class UICalendarProgress : public UIProgressBar {
public:
    void fields(Fields& f) override;

    /// Empties the bar and takes its markers away.
    UICalendarProgress& Builder();
    UICalendarProgressItem& AddReward(const CalendarItemRewardData& rewardData, int targetDay, float targetProgress);
    /// A world point.
    Vec3 GetProgressPosition(float progress) const;
    Vec3 GetCurrentProgressPosition() const { return GetProgressPosition(Progress()); }

private:
    Handle<UICalendarProgressItem> CreateRewardItem() const { return instantiate(_itemTemplate, _rewardsParent); }

    Handle<SceneObject> _rewardsParent;
    Template<UICalendarProgressItem> _itemTemplate;
    std::vector<Handle<UICalendarProgressItem>> _items;
};

} // namespace ys
