#pragma once

#include "engine/scene/template.h"
#include "meta/battle/meta_battle_reward.h"
#include "ui/widgets/ui_progress_bar.h"
#include "ui/widgets/ui_toggleable.h"

namespace ys {

class UIMetaPlayerStats;

/// One point of the reward track.
class UIRewardableProgressBarItem : public Behaviour {
public:
    struct RewardData {
        MetaRewardType type = MetaRewardType::None;
        Sprite sprite;

        void fields(Fields& f);
    };

    void fields(Fields& f) override;

    const MetaBattleReward& Reward() const { return _reward; }
    /// Gives the reward its picture and its place on the screen.
    void setReward(MetaBattleReward reward);
    float TargetProgress() const { return _targetProgress; }
    void setTargetProgress(float progress);
    /// Announces the reward, which the battle then pays.
    void CollectReward();
    const RewardData* GetRewardData(MetaRewardType type) const;

private:
    void onAwake() override;

    Handle<Image> _dotImage;
    Handle<Image> _rewardImage;
    Handle<SceneObject> _tickObject;
    std::vector<RewardData> _rewardDatas;
    Color _notCompletedDotColor, _completedDotColor;
    MetaBattleReward _reward;
    float _targetProgress = 0;
};

/// A progress bar with reward points, each collected once, when the progress reaches it.
class UIRewardableProgressBar : public UIProgressBar {
public:
    void fields(Fields& f) override;

    void setProgress(float progress) override;
    std::vector<MetaBattleReward> Rewards() const;
    // On the screen.
    Vec2 GetProgressPosition(float progress) const;
    Vec2 GetCurrentProgressPosition() const { return GetProgressPosition(Progress()); }

    /// Empties the bar and removes its points.
    void Builder();
    void AddReward(const MetaBattleReward& reward, float targetProgress);
    void ClearItems();

private:
    Handle<SceneObject> _rewardsParent;
    Template<UIRewardableProgressBarItem> _itemPrefab;
    std::vector<Handle<UIRewardableProgressBarItem>> _items;
};

/// The top of the battle screen: the opponent, and how much of their settlement is destroyed.
class UIBattleProgress : public UIToggleable {
public:
    void fields(Fields& f) override;

    void SetOpponentBar(const LeagueUserItem& opponent);
    UIRewardableProgressBar& track() const { return *_rewardableProgressBar; }

private:
    Handle<UIMetaPlayerStats> _playerStats;
    Handle<UIRewardableProgressBar> _rewardableProgressBar;
};

} // namespace ys
