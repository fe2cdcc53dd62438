/*
 * Hands out rewards as a bar fills. The track holds a list of points, each with a reward and a
 * target; setProgress() collects those it has reached, and a collected point announces its reward
 * as ON_META_BATTLE_REWARD_RECEIVED rather than paying it itself. IsCollected, kept in each
 * point's own reward, stops setProgress() from collecting it twice. For a new battle, Builder()
 * has to come before AddReward().
 */
#include "meta/battle/ui_battle_progress.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/tween/transform_tweens.h"
#include "framework/events/events.h"
#include "meta/players/player_widgets.h"
#include "progress/records/rows.h"

namespace ys {

REGISTER(UIRewardableProgressBarItem);
REGISTER(UIRewardableProgressBar);
REGISTER(UIBattleProgress);

void UIRewardableProgressBarItem::RewardData::fields(Fields& f) {
    f("type", type)("sprite", sprite);
}

void UIRewardableProgressBarItem::fields(Fields& f) {
    f("_dotImage", _dotImage)("_rewardImage", _rewardImage)("_tickObject", _tickObject)("_rewardDatas", _rewardDatas);
    f("_notCompletedDotColor", _notCompletedDotColor)("_completedDotColor", _completedDotColor);
}

void UIRewardableProgressBarItem::onAwake() {
    _tickObject->setActive(false);
    _dotImage->setColor(_notCompletedDotColor);
}

auto UIRewardableProgressBarItem::GetRewardData(MetaRewardType type) const -> const RewardData* {
    return findBy(_rewardDatas, &RewardData::type, type);
}

void UIRewardableProgressBarItem::setReward(MetaBattleReward reward) {
    // Looked up before the move, while the reward is still intact. A type without an entry in
    // _rewardDatas gets an empty picture.
    const RewardData* data = GetRewardData(reward.Type);
    _reward = std::move(reward);
    _reward.Icon = data ? data->sprite : Sprite();
    _reward.SourceRectTransform = RectTransform::of(_rewardImage->object());
    _rewardImage->setSprite(_reward.Icon);
}

void UIRewardableProgressBarItem::setTargetProgress(float progress) {
    _targetProgress = progress;
    // A point at either end of the bar shows no dot.
    _dotImage->object().setActive(progress > 0 && progress < 1);
}

void UIRewardableProgressBarItem::CollectReward() {
    _tickObject->setActive(true);
    _dotImage->setColor(_completedDotColor);
    punchScale(object(), Vec3(0.35f), 0.4f);
    dispatchEvent(Events::ON_META_BATTLE_REWARD_RECEIVED, _reward);
    _reward.IsCollected = true;
}

void UIRewardableProgressBar::fields(Fields& f) {
    UIProgressBar::fields(f);
    f("_rewardsParent", _rewardsParent)("_itemPrefab", _itemPrefab);
}

void UIRewardableProgressBar::setProgress(float progress) {
    UIProgressBar::setProgress(progress);
    // One jump can collect several points: from 0.2 to 0.7 it takes those at 0.3 and 0.6, in the
    // order they were added.
    for (const auto& item : _items)
        if (!item->Reward().IsCollected && item->TargetProgress() <= progress) item->CollectReward();
}

// Copies of every point's reward, collected or not.
std::vector<MetaBattleReward> UIRewardableProgressBar::Rewards() const {
    std::vector<MetaBattleReward> rewards;
    for (const auto& item : _items) rewards.push_back(item->Reward());
    return rewards;
}

Vec2 UIRewardableProgressBar::GetProgressPosition(float progress) const {
    const Rect fill = RectTransform::of(_fillImage->object()).worldRect();
    // Half way up the fill's rect and progress along it: for a rect at (100, 40) of 400 by 20,
    // 0.25 gives (200, 50). Values outside 0 to 1 land on the ends.
    return Vec2(fill.x, fill.y) + fill.size() * Vec2(clamp01(progress), 0.5f);
}

// The points go first: a point at 0 that was never reached must not pay in the next battle.
void UIRewardableProgressBar::Builder() {
    ClearItems();
    setProgress(0);
}

void UIRewardableProgressBar::AddReward(const MetaBattleReward& reward, float targetProgress) {
    const auto item = _items.emplace_back(instantiate(_itemPrefab, _rewardsParent));
    item->setReward(reward);
    item->setTargetProgress(targetProgress);
    item->object().setPosition({GetProgressPosition(targetProgress), 0});
}

void UIRewardableProgressBar::ClearItems() {
    // The list is emptied first, so _items holds no point that is being destroyed.
    for (const auto& item : std::exchange(_items, {})) item->object().destroy();
}

void UIBattleProgress::fields(Fields& f) {
    UIToggleable::fields(f);
    f("_playerStats", _playerStats)("_rewardableProgressBar", _rewardableProgressBar);
}

void UIBattleProgress::SetOpponentBar(const LeagueUserItem& opponent) {
    _playerStats->setPlayer(opponent);
}

} // namespace ys
