#include "services/publisher/marlune_core.h"

#include "platform/preferences.h"

#include <array>
#include <cstdlib>

namespace ys {

namespace {

using Tally = OfferMetaData::Tally;

struct Counter {
    std::string_view name;
    int Tally::*field;
};

/// In the order of MarluneCounter.
constexpr std::array<Counter, 6> counters{{
    {"level_start_count", &Tally::levelStarts},
    {"level_complete_count", &Tally::levelCompletes},
    {"interstitial_count", &Tally::interstitials},
    {"rewarded_count", &Tally::rewardedVideos},
    {"offer_count", &Tally::offersSeen},
    {"play_time", &Tally::playTime},
}};

constexpr std::string_view total = "marlune_", session = "marlune_session_";
constexpr std::string_view adValue = "ad_value";
constexpr std::string_view currencyMoved = "currency_transaction_amount";
constexpr std::string_view sessionCountKey = "marlune_session_count";
constexpr std::string_view failuresKey = "marlune_recent_failure_count";
constexpr std::string_view currentLevelKey = "marlune_current_level", currentLevelIdKey = "marlune_current_level_id";
constexpr std::string_view lastLevelKey = "marlune_last_level", lastLevelIdKey = "marlune_last_level_id";
constexpr std::string_view lastLevelStateKey = "marlune_last_level_state";

std::string key(std::string_view scope, std::string_view name) {
    return std::string(scope).append(name);
}

void add(std::string_view key, int amount) {
    Preferences::setInt(key, Preferences::getInt(key) + amount);
}

void addFloat(std::string_view key, float amount) {
    Preferences::setFloat(key, Preferences::getFloat(key) + amount);
}

void read(Tally& tally, std::string_view scope) {
    for (const Counter& counter : counters) tally.*counter.field = Preferences::getInt(key(scope, counter.name));
    tally.adValue = Preferences::getFloat(key(scope, adValue));
    tally.currencyTransactionAmount = Preferences::getFloat(key(scope, currencyMoved));
}

} // namespace

void MarluneCore::beginSession() {
    add(sessionCountKey, 1);
    for (const Counter& counter : counters) Preferences::deleteKey(key(session, counter.name));
    Preferences::deleteKey(key(session, adValue));
    Preferences::deleteKey(key(session, currencyMoved));
}

void MarluneCore::count(MarluneCounter counter, int amount) {
    for (const auto scope : {total, session}) add(key(scope, counters[int(counter)].name), amount);
}

void MarluneCore::addAdValue(float dollars) {
    for (const auto scope : {total, session}) addFloat(key(scope, adValue), dollars);
}

void MarluneCore::addCurrencyTransaction(std::int64_t amount) {
    for (const auto scope : {total, session}) addFloat(key(scope, currencyMoved), float(std::abs(amount)));
}

void MarluneCore::noteLevelStarted(int level, std::string_view levelId) {
    Preferences::setInt(currentLevelKey, level);
    Preferences::setString(currentLevelIdKey, levelId);
    count(MarluneCounter::LevelStarts);
}

void MarluneCore::noteLevelCompleted(int level, std::string_view levelId) {
    Preferences::setInt(lastLevelKey, level);
    Preferences::setString(lastLevelIdKey, levelId);
    Preferences::setString(lastLevelStateKey, "SUCCESS");
    Preferences::setInt(failuresKey, 0);
    count(MarluneCounter::LevelCompletes);
}

int MarluneCore::currentLevel() {
    return Preferences::getInt(currentLevelKey);
}

std::string MarluneCore::currentLevelId() {
    return Preferences::getString(currentLevelIdKey);
}

void MarluneCore::addCounters(OfferMetaData& snapshot) {
    snapshot.currentLevel = currentLevel();
    snapshot.currentLevelId = currentLevelId();
    snapshot.lastLevel = Preferences::getInt(lastLevelKey);
    snapshot.lastLevelId = Preferences::getString(lastLevelIdKey);
    snapshot.lastLevelState = Preferences::getString(lastLevelStateKey);
    snapshot.sessionCount = Preferences::getInt(sessionCountKey);
    snapshot.recentFailures = Preferences::getInt(failuresKey);
    read(snapshot.total, total);
    read(snapshot.session, session);
}

} // namespace ys
