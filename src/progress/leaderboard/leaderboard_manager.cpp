/*
 * Builds the table of the player's league and keeps the player's row ranked by the run's score.
 * initialize loads the leagues, places a player who has none, and then fills the table. Each score
 * event leads to updateMyEarningScore, which either re-sorts the rows or, when the score belongs
 * to another league, stores that league and rebuilds the table. setTheLeaderboard ends by calling
 * updateMyEarningScore again, so a rebuilt table is ranked too.
 */
#include "progress/leaderboard/leaderboard_manager.h"

#include "engine/content/fields.h"
#include "framework/events/events.h"
#include "framework/util/custom_random.h"
#include "platform/device.h"
#include "platform/device_clock.h"
#include "platform/log.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_state.h"
#include "ui/navigation/navigation_menu_type.h"

namespace ys {

REGISTER(LeaderboardManager);

namespace {

constexpr int rowsEachSide = 50; // of the player, on a page

// The score distance between neighbouring rows: a league from 100 to 600 with 50 rows has a step
// of 10.
float scoreStep(const LeagueItem& league) {
    return (league.earningRange.max - league.earningRange.min) / float(league.displayedUserCount);
}

} // namespace

void LeaderboardManager::fields(Fields& f) {
    f("_leaderboardUsers", _leaderboardUsers)("_leaderboardRemotes", _leaderboardRemotes)("_flagAtlas", _flagAtlas);
}

void LeaderboardManager::onEnable() {
    addListener(Events::ON_LEADERBOARD_SCORE_CHANGED, &LeaderboardManager::updateMyEarningScore);
    addListener(Events::ON_GAME_STATE_CHANGED, &LeaderboardManager::onGameStateChanged);
}

// The table must be loaded first, since placing the player and building the rows both read it.
void LeaderboardManager::initialize() {
    _leaderboardRemotes->init();
    if (InventoryManager::leagueID() < 0) migrateThePlayer();
    setTheLeaderboard();
    Log::info("[LeaderboardManager::initialize()]");
}

// The saved id may also exceed a table that has become shorter: 7 with five leagues gives 4. The
// clamp keeps lookups with at() in range.
int LeaderboardManager::leagueID() const {
    // A reset leaves the player without a league until the next scene places them.
    return clamp(InventoryManager::leagueID(), 0, MaxLeagues() - 1);
}

int LeaderboardManager::getScoreRequirementByLeagueId(int leagueIndex) const {
    return toInt(GetLeagueDataById(leagueIndex).earningRange.min);
}

void LeaderboardManager::migrateThePlayer() {
    InventoryManager::updateTheLeagueID(
        _leaderboardRemotes->getLeagueIDByScore(float(InventoryManager::leaderboardScore())));
}

void LeaderboardManager::setTheLeaderboard() {
    const LeagueItem& league = currentLeague();
    // One row is kept for the player, so a league of 10 rows gets 9 made-up ones.
    const int others = league.displayedUserCount - 1;
    const auto users = _leaderboardUsers->getUserList(others, leagueID());
    const auto scores = GenerateScoreList(others, league.earningRange.min, league.earningRange.max);

    _leaderboardItems.clear();
    for (int i = 0; i < others; ++i)
        _leaderboardItems.push_back({.username = users[i].username,
                                     .flag = _leaderboardUsers->GetFlagById(users[i].countryId),
                                     .score = std::trunc(scores[i])});
    _leaderboardItems.push_back(
        {.username = "Me", .flag = _flagAtlas->getFlagSpriteBy(Device::language()), .isMe = true});
    // The player's row was added with score 0; this call fills in the real score and sorts it into
    // place.
    updateMyEarningScore();
}

// Four scores from 0 to 400 have a step of 100: the first falls between 0 and 100, the others
// within 50 of 100, 200 and 300. The seed is the day alone, so the result for equal arguments
// repeats within a day.
std::vector<float> LeaderboardManager::GenerateScoreList(int count, float min, float max) {
    if (count <= 0) throw std::invalid_argument("Count cannot be zero.");
    const auto scope = CustomRandom::Init(DeviceClock::now().day());
    const float step = (max - min) / float(count);
    std::vector<float> scores{min + std::trunc(Random::range(0.f, step))};
    for (int i = 1; i < count; ++i)
        scores.push_back(step * float(i) + min + std::trunc(Random::range(-0.5f * step, 0.5f * step)));
    return scores;
}

void LeaderboardManager::updateMyEarningScore() {
    // A score event may arrive before initialize has built the table.
    if (_leaderboardItems.empty()) return;
    const auto score = float(InstantData::leaderboardScore());
    if (const int id = _leaderboardRemotes->getLeagueIDByScore(score); id != leagueID()) {
        // Leaving a run before its finish line loses the run's score, and with it a promotion and its news.
        const bool promoted = id > leagueID();
        InventoryManager::updateTheLeagueID(id);
        // Calls back into this method, this time with a matching league, so the ranking is done
        // there and this pass returns without sorting.
        setTheLeaderboard();
        if (!promoted) return InventoryManager::removeNavMenuNotifyFrom(NavigationMenuType::Leaderboard);
        InventoryManager::updateIsThereLeagueUpStatus(true);
        InventoryManager::addNavMenuNotifyTo(NavigationMenuType::Leaderboard);
        return;
    }

    _leaderboardItems[myPosition()].score = score;
    // Equal scores keep their order, so in a new table, where the player's row comes last, the
    // player ranks below a tied row.
    std::ranges::stable_sort(_leaderboardItems, std::greater{}, &LeaderboardItem::score);
    int rank = 0;
    for (LeaderboardItem& row : _leaderboardItems) row.index = row.rank = ++rank;
    // Row ranks start at 1, but this is the position in the list, from 0.
    CurrentRank = myPosition();
}

int LeaderboardManager::myPosition() const {
    return int(std::ranges::find_if(_leaderboardItems, &LeaderboardItem::isMe) - _leaderboardItems.begin());
}

std::vector<LeaderboardItem> LeaderboardManager::LeaderboardItemsForNavigation() const {
    if (_leaderboardItems.empty()) return {};
    const auto [first, last] = calculateUserIndexInList(myPosition());
    // The page's last row is inclusive, while the end iterator is not, hence the extra one.
    return {_leaderboardItems.begin() + first, _leaderboardItems.begin() + last + 1};
}

std::pair<int, int> LeaderboardManager::calculateUserIndexInList(int userIndex) const {
    const int lastRow =
        (_leaderboardItems.empty() ? currentLeague().displayedUserCount : int(_leaderboardItems.size())) - 1;
    // The window slides back at the ends to stay full. With 300 rows, row 120 gives 70 to 170, row
    // 3 gives 0 to 100 and row 290 gives 199 to 299. With 30 rows it is 0 to 29.
    const int first = std::max(0, std::min(userIndex - rowsEachSide, lastRow - 2 * rowsEachSide));
    return {first, std::min(lastRow, first + 2 * rowsEachSide)};
}

LeagueUserItem LeaderboardManager::GetRandomUser(int leagueId) const {
    leagueId = clamp(leagueId, 0, MaxLeagues() - 1);
    const auto users = _leaderboardUsers->getUserList(GetLeagueDataById(leagueId).displayedUserCount - 1, leagueId);
    return getRandomElement(users);
}

// Counts steps down from the last rank: from 0 to 1000 with 100 rows, a score of 250 is 25 steps
// up, so rank 75. The result is not clamped, so scores outside the league's range give ranks
// outside the table.
int LeaderboardManager::getRankByScore(float score) const {
    const LeagueItem& league = currentLeague();
    return roundToInt(float(league.displayedUserCount) - (score - league.earningRange.min) / scoreStep(league));
}

// The reverse of getRankByScore, with random scatter. In that same league rank 75 gives 250, give
// or take a third of the step of 10, which keeps neighbouring ranks from overlapping before
// rounding.
int LeaderboardManager::getScoreByRank(int rank) const {
    const LeagueItem& league = currentLeague();
    const float step = scoreStep(league);
    const float aboveMin = Random::range(-step / 3, step / 3) + step * float(league.displayedUserCount - rank);
    return roundToInt(aboveMin) + toInt(league.earningRange.min);
}

void LeaderboardManager::onGameStateChanged(GameState state) {
    // After a promotion 0 is stored instead of the row.
    if (state == GameState::GameOver)
        InstantData::setLastLeaderboardRank(InventoryManager::hasLeagueUp() ? 0 : CurrentRank);
    // Only fills in a shown rank that is not above 0, such as the -1 left by a reset; a positive
    // one is kept.
    if (state == GameState::GamePlay && InventoryManager::lastShownRank() <= 0)
        InventoryManager::updateShownLastRank(CurrentRank);
}

} // namespace ys
