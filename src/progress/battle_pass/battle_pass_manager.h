#pragma once

#include "framework/data/text_asset.h"
#include "framework/singletons/singleton.h"
#include "progress/rewards/reward_items.h"

namespace ys {

enum class BattlePassState { None, Notice, Running, Completed };

enum class BattlePassRewardType { Free, Pass };

/// The actions that the score table can reward.
namespace BattlePassScoreKey {
inline constexpr std::string_view LEVEL_COMPLETED = "level_completed";
inline constexpr std::string_view STAR_COLLECTED = "star_collected";
inline constexpr std::string_view WIN_A_WAR_IN_META = "win_a_war_in_meta";
inline constexpr std::string_view ULTIMATE_USAGE = "ultimate_usage";
} // namespace BattlePassScoreKey

struct BattlePassScoreJsonData {
    std::string key;
    int value = 0;

    void fields(Fields& f);
};

struct BattlePassRewardItem {
    RewardItemJsonData free;
    RewardItemJsonData pass;

    void fields(Fields& f);
};

struct BattlePassData {
    int passId = 0;
    std::string passTitle;
    std::string passOfferId;
    std::string description;
    std::string noticeDescription;   // shown before the start
    std::int64_t startTimestamp = 0; // Unix milliseconds
    std::int64_t finishTimestamp = 0;
    bool active = false;
    std::vector<BattlePassRewardItem> rewardProgress; // one for each level
    std::vector<int> scores;                          // what each level takes

    void fields(Fields& f);
    BattlePassState stateAt(std::int64_t unixMilliseconds) const;
};

/// Holds the pass, decides once a scene whether it runs, and turns actions into pass score. The player's progress is
/// kept by InventoryManager.
class BattlePassManager : public BaseSingleton<BattlePassManager> {
public:
    void fields(Fields& f) override;

    const ys::BattlePassData& BattlePassData() const { return _battlePassData; }
    ys::BattlePassState BattlePassState() const { return _battlePassState; }
    /// Listeners are told before the state is stored.
    void setBattlePassState(ys::BattlePassState state);

    void addPassScore(std::string_view key);
    /// What completing that level takes; past the last level, what the last took.
    int getScore(int level) const;
    /// Whether a player with that many completed levels has finished the pass.
    bool isFinalLevel(int passLevel) const { return passLevel >= int(_battlePassData.scores.size()); }
    int findLevel(int score) const;

private:
    void onStart() override;
    Routine defineStatus();

    TextAsset _battlePassDefault;
    TextAsset _battlePassScoresDefault;
    ys::BattlePassData _battlePassData;
    ys::BattlePassState _battlePassState = ys::BattlePassState::None;
    std::vector<BattlePassScoreJsonData> _battlePassScores;
};

} // namespace ys
