/*
 * Loads and checks the league table, makes up the other players of a league, and looks up flags.
 * The built-in table is applied on load, and init later replaces it with the remote one if that
 * passes the same checks. Both go through apply, which changes the live table only after the new
 * one is found valid. Made-up players come from a generator seeded by league and day, so they can
 * be rebuilt instead of stored.
 */
#include "progress/leaderboard/leaderboard_assets.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "framework/remote/remote_service.h"
#include "framework/util/custom_random.h"
#include "platform/device_clock.h"
#include "platform/log.h"
#include "progress/settlement/meta_so.h"
#include "progress/settlement/player_packs.h"

namespace ys {

REGISTER(LeaderboardRemotesSO);
REGISTER(LeaderboardUsersSO);
REGISTER(FlagAtlasSO);
REGISTER(LeagueSpriteAtlasSO);

namespace {

// Gives the JSON its outer object with an "items" member; reading and writing share it, so their
// layouts match.
struct LeagueTable {
    std::vector<LeagueItem> items;

    void fields(Fields& f) { f("items", items); }
};

} // namespace

void EarningRange::fields(Fields& f) {
    f("min", min)("max", max);
}

void LeagueItem::fields(Fields& f) {
    f("leagueName", leagueName)("displayedUserCount", displayedUserCount)("earningRange", earningRange);
}

void LeaderboardRemotesSO::fields(Fields& f) {
    f("items", items)("initData", initData);
}

void LeaderboardRemotesSO::onLoaded() {
    if (initData) readDataFromTextAssets();
}

// Without a built-in text nothing is loaded, not even the remote table. Only an error in the
// remote table is caught here; one in the built-in table reaches the caller.
void LeaderboardRemotesSO::init() {
    if (!initData) return;
    const std::string remote = RemoteService::getString(RemoteKeys::leaderboard_list_json, "");
    if (remote.empty()) return readDataFromTextAssets();
    try {
        apply(remote);
    } catch (const ContentError& error) {
        Log::warning("[LeaderboardRemotesSO::init] Using the built-in league table: {}", error.what());
        readDataFromTextAssets();
    }
}

void LeaderboardRemotesSO::apply(std::string_view text) {
    // Parses into a copy, so a throw below leaves the current leagues as they were.
    LeagueTable table{items};
    readJson(text, table, "league table");
    if (table.items.empty()) throw ContentError("there are no leagues");
    // At least 2 rows are needed because one belongs to the player and GenerateScoreList throws
    // when no others remain. Rising scores keep the step between rows above zero. Written as a
    // negated "less than", the test also refuses NaN.
    for (const LeagueItem& league : table.items)
        if (league.displayedUserCount < 2 || league.displayedUserCount > maxRows)
            throw ContentError(fmt::format("the league '{}' needs 2 to {} rows", league.leagueName, maxRows));
        else if (!(league.earningRange.min < league.earningRange.max))
            throw ContentError(fmt::format("the scores of the league '{}' do not rise", league.leagueName));
    items = std::move(table.items);
}

// Only the upper bounds are compared. With bounds 100, 300 and 900, a score of 99 gives 0, 100
// gives 1, and 5000 stays in the last league, 2. An empty table gives 0.
int LeaderboardRemotesSO::getLeagueIDByScore(float earning) const {
    int id = 0;
    while (id + 1 < int(items.size()) && earning >= items[id].earningRange.max) ++id;
    return id;
}

void LeaderboardRemotesSO::readDataFromTextAssets() {
    if (!initData) throw ContentError("[LeaderboardRemotesSO::readDataFromTextAssets] Init data text file is null.");
    apply(initData.text());
}

std::vector<std::string> LeaderboardRemotesSO::writeJson() const {
    return {toJson(LeagueTable{items})};
}

void LeaderboardUsersSO::fields(Fields& f) {
    f("_metaSo", _metaSo)("_names", _names)("_flags", _flags);
}

std::vector<LeagueUserItem> LeaderboardUsersSO::getUserList(int count, int leaderboardID) {
    // The name list is split once, on first use, and kept.
    if (names.empty()) names = split(_names.text(), ',');
    // League 2 on day 10 seeds with 12. The scope is held through the loop, and the order of the
    // draws is part of the result: an added or moved draw changes the players that a seed gives.
    const auto scope = CustomRandom::Init(leaderboardID + DeviceClock::now().day());
    // A negative count gives an empty list.
    std::vector<LeagueUserItem> users(std::max(count, 0));
    for (LeagueUserItem& user : users) {
        _metaSo->avatarPackSo->GetRandomAvatar(&user.avatarId);
        user.username = getRandomElement(names);
        user.countryId = Random::range(0, int(_flags.size()));
        user.leagueId = leaderboardID;
    }
    return users;
}

void FlagItem::fields(Fields& f) {
    f("language", language)("flag", flag);
}

void FlagAtlasSO::fields(Fields& f) {
    f("defaultFlag", defaultFlag)("flagItems", flagItems);
}

// A language without an entry gets the default flag.
Sprite FlagAtlasSO::getFlagSpriteBy(std::string_view language) const {
    const auto* item = findBy(flagItems, &FlagItem::language, language);
    return item ? item->flag : defaultFlag;
}

void LeagueSpriteAtlasSO::ItemData::fields(Fields& f) {
    f("activeSprite", activeSprite)("deactiveSprite", deactiveSprite);
}

void LeagueSpriteAtlasSO::fields(Fields& f) {
    f("items", items);
}

} // namespace ys
