/*
 * Shows the days of a calendar and a progress bar with rewards placed along it. A day cell only
 * reports its clicks, while a reward item also pays itself out: a click in the WaitClaim state
 * marks it claimed, gives the reward, asks for the popup and then tells its owner through
 * onClaimed. To fill the bar, call Builder, which empties it, and then AddReward for each reward.
 * State changes go through setState, and OnStateChanged adapts the look of a reward item.
 */
#include "ui/calendar/calendar_views.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "popups/rewards/rewards_popup.h"
#include "progress/rewards/rewards_manager.h"
#include "ui/tooltips/tool_tips.h"

namespace ys {
namespace {

// A chest becomes an entry that lists its contents, and its own value is not shown; any other item
// becomes a single entry with its formatted value.
RewardsPopupBaseItemData popupEntryOf(const BaseRewardItemSO& item, const RewardItemJsonData& row) {
    const Sprite icon = item.GetIconById(row.iconId, true);
    const auto* chest = dynamic_cast<const ChestRewardItemSO*>(&item);
    if (!chest) return RewardsPopupItemData{icon, item.itemName, item.GetFormattedValue(row.value)};

    RewardsPopupChestData entry{icon, item.itemName};
    // A part whose id finds no reward item is left out of the list.
    for (const RewardItemJsonData& part : chest->contentItemsJson)
        if (const auto content = RewardsManager::instance()->GetRewardItemById(part.scriptItemId))
            entry.Items.push_back(
                {content->GetIconById(part.iconId, true), "", content->GetFormattedValue(part.value)});
    return entry;
}

} // namespace

REGISTER(UICalendarDayItem);
REGISTER(UICalendarProgressItem);
REGISTER(UICalendarProgress);

void UICalendarDayItem::fields(Fields& f) {
    BaseStateBehaviour::fields(f);
    f("_textObjects", _textObjects)("_button", _button);
    f("_selectionRotation", _selectionRotation)("_selectionScale", _selectionScale);
}

void UICalendarDayItem::onEnable() {
    _button->onClick.add(this, [this] {
        // Empty and locked days ignore the click.
        if (onClicked && State() != CalendarDayItemState::None && State() != CalendarDayItemState::Locked) onClicked();
    });
}

void UICalendarDayItem::onDisable() {
    if (_button) _button->onClick.removeAll(this);
}

void UICalendarDayItem::setText(const std::string& text) {
    for (const auto& label : _textObjects) label->setText(text);
}

void UICalendarDayItem::SetData(std::shared_ptr<CalendarDataSO::DayData> dayData) {
    // Null leaves the old data in place; ClearData is the way to empty a cell.
    if (dayData) Data = std::move(dayData);
}

void UICalendarDayItem::ClearData() {
    Data.reset();
    setState(CalendarDayItemState::None);
    setIsSelected(false);
}

void UICalendarDayItem::OnSelectionChanged(bool wasSelected, bool selected) {
    if (wasSelected == selected) return;
    SceneObject& face = _button->object();
    // Stops the running turn where it is, so that quick changes of selection do not fight over the
    // same object.
    _sequence.kill();
    _sequence = sequence(this)
                    .append(tweenScale(face, selected ? _selectionScale : Vec3(1), 0.25f).ease(Ease::OutBack))
                    .join(tweenRotate(face, selected ? _selectionRotation : Vec3(0), 0.25f).ease(Ease::OutBack));
}

void UICalendarProgressItem::fields(Fields& f) {
    BaseStateBehaviour::fields(f);
    f("_rewardImage", _rewardImage)("_button", _button)("_claimTextObject", _claimTextObject);
    f("_targetDayTextObjects", _targetDayTextObjects);
}

void UICalendarProgressItem::onEnable() {
    _button->onClick.add(this, &UICalendarProgressItem::onClick);
}

void UICalendarProgressItem::onDisable() {
    if (_button) _button->onClick.removeAll(this);
}

void UICalendarProgressItem::setReward(CalendarItemRewardData reward) {
    _reward = std::move(reward);
    Refresh();
}

void UICalendarProgressItem::setTargetDay(int day) {
    for (const auto& label : _targetDayTextObjects) label->setText(toText(day));
}

void UICalendarProgressItem::Refresh() {
    // Without a reward item there is no icon to ask for, and the picture stays as it is.
    if (!_reward.RewardSo) return;
    const bool isClaimed = State() == CalendarProgressItemState::Claimed;
    _rewardImage->setSprite(_reward.RewardSo->GetIconById(_reward.JsonData.iconId, isClaimed));
}

void UICalendarProgressItem::OnStateChanged(CalendarProgressItemState oldState, CalendarProgressItemState newState) {
    BaseStateBehaviour::OnStateChanged(oldState, newState);
    _button->setInteractable(newState != CalendarProgressItemState::Claimed);
    // The pulse loops forever, so it has to be ended here; rewinding also gives the claim text its
    // normal size back.
    _tween.rewindAndKill();
    // Each loop lasts half a second, so growing to 1.25 and shrinking back takes one second.
    if (newState == CalendarProgressItemState::WaitClaim)
        _tween = tweenScale(*_claimTextObject, 1.25f, 0.5f).ease(Ease::Linear).loops(Forever, LoopType::Yoyo);
}

void UICalendarProgressItem::onClick() {
    if (State() == CalendarProgressItemState::WaitClaim) return ClaimReward();
    // Outside WaitClaim only a chest answers, by showing what is in it.
    if (const auto chest = _reward.RewardSo.as<ChestRewardItemSO>())
        ChestToolTipManager::instance()->show(chest->contentItemsJson, _button->object());
}

void UICalendarProgressItem::ClaimReward() {
    // The state changes before anything is given: the item has left WaitClaim and its button is
    // off, so another click cannot claim twice. The assignment inside the call also updates the
    // copy that onClaimed receives.
    setState(_reward.State = CalendarProgressItemState::Claimed);
    Refresh();
    RewardsManager::instance()->GiveRewardItem(_reward.RewardSo, _reward.JsonData.value);
    RewardsPopup::RequestPopup({{popupEntryOf(*_reward.RewardSo, _reward.JsonData)}});
    if (onClaimed) onClaimed(_reward);
}

void UICalendarProgress::fields(Fields& f) {
    UIProgressBar::fields(f);
    f("_rewardsParent", _rewardsParent)("_itemTemplate", _itemTemplate);
}

UICalendarProgress& UICalendarProgress::Builder() {
    setProgress(0);
    // The list is emptied before the objects go, so it never holds items that are being destroyed.
    for (const auto& item : std::exchange(_items, {})) item->object().destroy();
    return *this;
}

UICalendarProgressItem& UICalendarProgress::AddReward(const CalendarItemRewardData& rewardData, int targetDay,
                                                      float targetProgress) {
    UICalendarProgressItem& item = *_items.emplace_back(CreateRewardItem());
    // The state goes in before the reward, because setReward picks the icon by the current state.
    item.setState(rewardData.State);
    item.setReward(rewardData);
    item.TargetProgress = targetProgress;
    item.setTargetDay(targetDay);
    item.object().setPosition(GetProgressPosition(targetProgress));
    return item;
}

// Maps 0 to 1 onto the bar from left to right, and values beyond that onto its ends. With a centre
// at x 100 and a width of 200, a progress of 0.25 gives 100 + (0.25 - 0.5) * 200 = 50.
Vec3 UICalendarProgress::GetProgressPosition(float progress) const {
    const Rect bar = RectTransform::of(_fillImage->object()).worldRect();
    return {bar.center().x + (clamp01(progress) - 0.5f) * bar.size().x, bar.center().y, 0};
}

} // namespace ys
