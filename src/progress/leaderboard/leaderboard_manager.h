#pragma once

#include "framework/singletons/singleton.h"
#include "progress/leaderboard/leaderboard_assets.h"

namespace ys {

enum class GameState;

struct LeaderboardItem {
    int index = 0; // both count from 1
    int rank = 0;
    std::string username;
    Sprite flag;
    float score = 0;
    bool isMe = false;
};

/// The table of the player's league, filled with made-up players. It re-ranks the player as the score grows, and moves
/// them to the league that the score belongs to.
class LeaderboardManager : public BaseSingleton<LeaderboardManager> {
public:
    void fields(Fields& f) override;
    /// After the inventory has started.
    void initialize();

    /// -1 before the first placement.
    int leagueID() const;
    int MaxLeagues() const { return int(_leaderboardRemotes->items.size()); }
    const LeagueItem& GetLeagueDataById(int leagueId) const { return _leaderboardRemotes->items.at(leagueId); }
    const std::string& CurrentLeagueName() const { return currentLeague().leagueName; }
    int getScoreRequirementByLeagueId(int leagueIndex) const;

    /// Best first.
    const std::vector<LeaderboardItem>& LeaderboardItems() const { return _leaderboardItems; }
    /// Up to 101 rows around the player.
    std::vector<LeaderboardItem> LeaderboardItemsForNavigation() const;
    /// The first and the last row of that page.
    std::pair<int, int> calculateUserIndexInList(int userIndex) const;
    /// One of today's players of that league, or of the nearest that exists.
    LeagueUserItem GetRandomUser(int leagueId) const;

    // Estimates for the current league.
    int getRankByScore(float score) const;
    int getScoreByRank(int rank) const;

    /// Today's rising scores, about evenly spread.
    static std::vector<float> GenerateScoreList(int count, float min, float max);

    int CurrentRank = 0; // the player's row, from 0

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onGameStateChanged(GameState state);

    const LeagueItem& currentLeague() const { return GetLeagueDataById(leagueID()); }
    void migrateThePlayer();
    void setTheLeaderboard();
    void updateMyEarningScore();
    int myPosition() const;

    Handle<LeaderboardUsersSO> _leaderboardUsers;
    Handle<LeaderboardRemotesSO> _leaderboardRemotes;
    Handle<FlagAtlasSO> _flagAtlas;
    std::vector<LeaderboardItem> _leaderboardItems;
};

} // namespace ys
