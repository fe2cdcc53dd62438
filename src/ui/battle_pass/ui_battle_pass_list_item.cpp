/*
 * Fills a row of the pass list and handles clicks on its two rewards. Each reward keeps its own
 * availability and hands it back with the click, so the row decides by the stored value and not by
 * what is drawn. A claim goes through InventoryManager, whose callback marks the reward as
 * claimed, grants it and opens the rewards popup. Fill the rows with setData before passing a
 * row's marker to the one before it, because setData hides that marker and setIndicator shows it.
 */
#include "ui/battle_pass/ui_battle_pass_list_item.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "platform/log.h"
#include "popups/battle_pass/battle_pass_popup.h"
#include "popups/rewards/rewards_popup.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/rewards/rewards_manager.h"

namespace ys {

REGISTER(UIBattlePassListItemIndicator);
REGISTER(UIBattlePassListItem);

void UIBattlePassListItemIndicator::fields(Fields& f) {
    f("_rankNumberText", _rankNumberText);
}

void UIBattlePassListItemIndicator::setData(int number) {
    _rankNumberText->setText(toText(number));
}

void BattlePassListItemRewardObject::fields(Fields& f) {
    f("_iconImage", _iconImage)("_quantityText", _quantityText)("_lockImage", _lockImage);
    f("_checkedImage", _checkedImage)("_collectButton", _collectButton)("_button", _button);
}

void BattlePassListItemRewardObject::setData(const Component& owner, int index, BattlePassRewardType rewardType,
                                             const RewardItemJsonData& rewardData, Availability availability,
                                             ClickAction onClick) {
    _index = index;
    _rewardType = rewardType;
    _onClickAction = std::move(onClick);
    // The item is used unchecked, so scriptItemId must be one that RewardsManager knows.
    const auto item = RewardsManager::instance()->GetRewardItemById(rewardData.scriptItemId);
    _quantityText->setText(item->GetFormattedValue(rewardData.value));
    _iconImage->setSprite(item->GetIcon());
    updateData(availability);
    // The listener is registered under the row, so removing it first keeps a refilled row from
    // handling one click twice.
    _button->onClick.removeAll(&owner);
    _button->onClick.add(&owner, [this] { onClickReward(); });
}

// Exactly one of lock, collect button and check mark is on for each availability; the quantity
// gives way to the check mark once claimed.
void BattlePassListItemRewardObject::updateStatus(Availability availability) const {
    _lockImage->setActive(availability == Availability::Locked);
    _collectButton->setActive(availability == Availability::AvailableToClaim);
    _checkedImage->setActive(availability == Availability::Claimed);
    _quantityText->object().setActive(availability != Availability::Claimed);
}

void UIBattlePassListItem::fields(Fields& f) {
    f("_indicatorObject", _indicatorObject)("_progressImage", _progressImage);
    f("_freeReward", _freeReward)("_passReward", _passReward);
}

void UIBattlePassListItem::setData(int index, const BattlePassRewardItem& item, Availability freeAvailability,
                                   Availability passAvailability, BattlePassPopup& popup) {
    _battlePassPopup = popup;
    _rewardItemData = item;
    _index = index;
    const auto onClick = std::bind_front(&UIBattlePassListItem::onClickReward, this);
    _freeReward.setData(*this, index, BattlePassRewardType::Free, item.free, freeAvailability, onClick);
    _passReward.setData(*this, index, BattlePassRewardType::Pass, item.pass, passAvailability, onClick);
    // The row's own marker stays hidden until the previous row takes it through setIndicator, so
    // the first row's marker, which no row takes, does not show.
    _indicatorObject->object().setActive(false);
}

void UIBattlePassListItem::setIndicator(UIBattlePassListItemIndicator& marker) {
    _myIndicator = marker;
    marker.object().setActive(true);
    // Rows count from 0 and levels from 1, so the row with index 4 labels its marker 5. The index
    // comes from setData, which must have run before.
    marker.setData(_index + 1);
}

void UIBattlePassListItem::setProgressData(bool done) {
    // A fill animation still running would overwrite the amount set below.
    killTweens(_progressImage);
    _progressImage->setFillAmount(done ? 1 : 0);
}

// The stored availability is left alone, which is how updateAvailability can restore it. A click
// in between still acts on the stored value.
void UIBattlePassListItem::prepareToUnlock() const {
    _freeReward.updateStatus(Availability::Locked);
    _passReward.updateStatus(Availability::Locked);
}

void UIBattlePassListItem::updateAvailability() const {
    _freeReward.updateSelftStatus();
    _passReward.updateSelftStatus();
}

// Needs a marker from setIndicator. The marker's bump waits until the line has been filled.
Routine UIBattlePassListItem::co_CompleteProgress() {
    const Tween fill = tweenFill(*_progressImage, 1, 1);
    co_await fill;
    SceneObject& marker = _myIndicator->object();
    // Two yoyo loops go up and back, so a marker at scale 1 reaches 1.1 and ends at 1 again.
    tweenScale(marker, marker.localScale() * 1.1f, 0.1f).loops(2, LoopType::Yoyo);
}

// A reward that is already Claimed matches neither branch, so clicking it does nothing.
void UIBattlePassListItem::onClickReward(int index, BattlePassRewardType rewardType, Availability availability) {
    const bool isFree = rewardType == BattlePassRewardType::Free;
    BattlePassListItemRewardObject& reward = isFree ? _freeReward : _passReward;
    if (availability == Availability::AvailableToClaim) {
        InventoryManager::addToClaimedRewardId(index, rewardType, [&] {
            // Marking it as claimed before granting means that a further click finds Claimed and
            // grants nothing more.
            reward.updateData(Availability::Claimed);
            applyTheRewards(isFree ? _rewardItemData.free : _rewardItemData.pass);
        });
    } else if (availability == Availability::Locked) {
        Log::info("{}", isFree ? "not available message" : "there is no pass message");
        // The tooltip is placed at the collect button, whose position serves as the anchor even
        // though the button is switched off while locked.
        _battlePassPopup->showTooltipMessage(isFree ? "Test message: It is not available."
                                                    : "Test message: You dont have battlepass.",
                                             reward.toolTipPivot());
    }
}

// The reward is granted before the popup is requested, so the popup only reports it. Its icon is
// chosen by iconId, unlike the row's, which is the item's general one.
void UIBattlePassListItem::applyTheRewards(const RewardItemJsonData& data) {
    const auto rewards = RewardsManager::instance();
    const auto item = rewards->GetRewardItemById(data.scriptItemId);
    rewards->GiveRewardItem(item, data.value);
    RewardsPopup::RequestPopup(
        {{RewardsPopupItemData{item->GetIconById(data.iconId), item->itemName, item->GetFormattedValue(data.value)}}});
}

} // namespace ys
