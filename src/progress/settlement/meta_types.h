#pragma once

#include "progress/leaderboard/league_user_item.h"

#include <vector>

namespace ys {

class Fields;

// The numbers of these enumerations are saved, or used by remote documents.
enum class MetaMagazineBulletType { None, Normal, Rocket };
enum class BuildingAreaState { Locked, Unlocked, Finished, Damaged };
enum class MetaAttackType { Failed, BrokeShield, Success };
enum class BattleType { None, Normal, Revenge, CounterAttack };
enum class MetaRewardType { None, Shield, Money, Money2x, Skipit, Skipit2x, MetaCurrency };
enum class EmojiType {
    None,
    Smiley01,
    Smiley02,
    Smiley03,
    Smiley04,
    Smiley05,
    Smiley06,
    Smiley07,
    Smiley08,
    Smiley09,
    Smiley10,
    Smiley11,
    Smiley12,
};

/// A simulated opponent.
struct MetaBattlePlayerData {
    LeagueUserItem userItem;
    BattleType battleType = BattleType::None;
    int settlementId = 0; // which of the player's settlements stands in for the opponent's
    int shieldCount = 0;
    int rewardedBulletCount = 0; // bullets that the player won with a video before the battle
};

struct MetaBattleRewardListItem {
    MetaRewardType rewardType = MetaRewardType::None;
    float probability = 0; // a weight
    float value = 0;

    void fields(Fields& f);
};

/// One point of a battle's reward track, and what it may hold.
struct MetaBattleRewardList {
    float targetProgress = 0;
    std::vector<MetaBattleRewardListItem> items;

    void fields(Fields& f);
};

} // namespace ys
