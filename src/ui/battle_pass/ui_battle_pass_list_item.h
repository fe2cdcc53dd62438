#pragma once

#include "progress/battle_pass/battle_pass_manager.h"

namespace ys {

class BattlePassPopup;
class Button;
class Image;
class Text;

enum class BattlePassRewardItemAvailability { Locked, AvailableToClaim, Claimed };

/// The numbered marker of a pass level.
class UIBattlePassListItemIndicator : public Component {
public:
    void fields(Fields& f) override;
    void setData(int number);

private:
    Handle<Text> _rankNumberText;
};

/// The free or the premium reward of a row. What it shows may lag behind its availability while a level unlocks.
class BattlePassListItemRewardObject {
public:
    using Availability = BattlePassRewardItemAvailability;
    using ClickAction = std::function<void(int index, BattlePassRewardType, Availability)>;

    void fields(Fields& f);
    /// `owner` is the row that holds this record.
    void setData(const Component& owner, int index, BattlePassRewardType rewardType,
                 const RewardItemJsonData& rewardData, Availability availability, ClickAction onClick);
    /// Changes only what is shown.
    void updateStatus(Availability availability) const;
    void updateData(Availability availability) { updateStatus(_availability = availability); }
    void updateSelftStatus() const { updateStatus(_availability); }
    void onClickReward() const { _onClickAction(_index, _rewardType, _availability); }
    const SceneObject& toolTipPivot() const { return *_collectButton; }

private:
    Handle<Image> _iconImage;
    Handle<Text> _quantityText;
    Handle<SceneObject> _lockImage, _checkedImage, _collectButton;
    Handle<Button> _button;
    Availability _availability = Availability::Locked;
    int _index = 0;
    BattlePassRewardType _rewardType = BattlePassRewardType::Free;
    ClickAction _onClickAction;
};

/// One level of the pass list: two rewards, and the line that leads to the level's marker. That marker belongs to the
/// next row, so that it is drawn over both lines that meet in it.
class UIBattlePassListItem : public Component {
public:
    using Availability = BattlePassRewardItemAvailability;

    void fields(Fields& f) override;
    void setData(int index, const BattlePassRewardItem& item, Availability freeAvailability,
                 Availability passAvailability, BattlePassPopup& popup);
    /// The marker that this row lends to the one before it.
    UIBattlePassListItemIndicator& Indicator() const { return *_indicatorObject; }
    /// Takes the next row's marker as the one of this level.
    void setIndicator(UIBattlePassListItemIndicator& marker);
    void setProgressData(bool done);
    /// Shows both rewards as locked until `updateAvailability`.
    void prepareToUnlock() const;
    void updateAvailability() const;
    Routine co_CompleteProgress();

private:
    void onClickReward(int index, BattlePassRewardType rewardType, Availability availability);
    static void applyTheRewards(const RewardItemJsonData& data);

    Handle<UIBattlePassListItemIndicator> _indicatorObject;
    Handle<Image> _progressImage;
    BattlePassListItemRewardObject _freeReward, _passReward;
    Handle<UIBattlePassListItemIndicator> _myIndicator;
    Handle<BattlePassPopup> _battlePassPopup;
    BattlePassRewardItem _rewardItemData;
    int _index = -1;
};

} // namespace ys
