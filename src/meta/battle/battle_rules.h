#pragma once

#include "meta/battle/meta_battle_reward.h"

namespace ys {

// The dice and sums of a battle.

/// What one shot takes from a settlement that cost `requirement` in all. `settlementLead` is how far the player's own
/// settlement is ahead of it. Never below 0.
int rollShotDamage(MetaMagazineBulletType type, float requirement, int settlementLead);
/// The meta currency that this damage earns.
int payForDamage(int damage);
int rollOpponentShields(int level);

/// Money grows with the player's level.
float CalculateRewardValue(MetaRewardType type, float value, int level);
/// One of the row's items, by weight. Its type is None when there is nothing to draw.
MetaBattleReward drawReward(const MetaBattleRewardList& row, int level, bool isShieldMaxed);
/// The collected rewards, one entry for each kind; the doubled kinds count as the plain ones.
std::vector<MetaBattleReward> summariseLoot(const std::vector<MetaBattleReward>& rewards);
/// 0 for a kind that the summary lacks.
float lootValue(const std::vector<MetaBattleReward>& loot, MetaRewardType type);

} // namespace ys
