/*
 * Loads the pass and its score table, works out from server time which state the pass is in, and
 * turns action keys into score. onStart() parses both documents before it starts defineStatus(),
 * which waits for the server clock. The state begins as None, and addPassScore() drops the score
 * unless it is Running.
 */
#include "progress/battle_pass/battle_pass_manager.h"

#include "framework/events/events.h"
#include "framework/remote/custom_json_utility.h"
#include "platform/log.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/rows.h"
#include "progress/time/server_time.h"

namespace ys {

REGISTER(BattlePassManager);

void BattlePassScoreJsonData::fields(Fields& f) {
    f("key", key)("value", value);
}

void BattlePassRewardItem::fields(Fields& f) {
    f("free", free)("pass", pass);
}

void BattlePassData::fields(Fields& f) {
    f("passId", passId)("passTitle", passTitle)("passOfferId", passOfferId)("description", description);
    f("noticeDescription", noticeDescription)("startTimestamp", startTimestamp)("finishTimestamp", finishTimestamp);
    f("active", active)("rewardProgress", rewardProgress)("scores", scores);
}

// The start is inclusive and the finish exclusive: with 1000 and 2000, time 999 gives Notice, 1000
// and 1999 give Running, and 2000 gives Completed.
BattlePassState BattlePassData::stateAt(std::int64_t unixMilliseconds) const {
    if (!active) return BattlePassState::None;
    if (unixMilliseconds < startTimestamp) return BattlePassState::Notice;
    return unixMilliseconds < finishTimestamp ? BattlePassState::Running : BattlePassState::Completed;
}

void BattlePassManager::fields(Fields& f) {
    f("_battlePassDefault", _battlePassDefault)("_battlePassScoresDefault", _battlePassScoresDefault);
}

void BattlePassManager::onStart() {
    CustomJsonUtility::TryParseRemote("", _battlePassDefault, _battlePassData);
    CustomJsonUtility::TryParseRemote("", _battlePassScoresDefault, _battlePassScores);
    start(defineStatus());
}

Routine BattlePassManager::defineStatus() {
    setBattlePassState(BattlePassState::None);
    co_await until(ServerTime::Active);
    setBattlePassState(_battlePassData.stateAt(ServerTime::Milliseconds()));
}

void BattlePassManager::setBattlePassState(ys::BattlePassState state) {
    // A listener should take the new state from the event's argument, as BattlePassState() still
    // returns the old one. Setting the same state again raises no event.
    if (state != _battlePassState) dispatchEvent(Events::ON_BATTLEPASS_STATE_CHANGED, state);
    _battlePassState = state;
}

void BattlePassManager::addPassScore(std::string_view key) {
    const auto* row = findBy(_battlePassScores, &BattlePassScoreJsonData::key, key);
    if (!row || _battlePassState != BattlePassState::Running) return;
    InventoryManager::addBattlePassScore(row->value);
    Log::info("[BattlePassManager::addPassScore()] score added to battlepass {}", row->value);
}

int BattlePassManager::getScore(int level) const {
    const auto& scores = _battlePassData.scores;
    // Needs at least one score; with an empty list, at() throws.
    return scores.at(clamp(level, 0, int(scores.size()) - 1));
}

int BattlePassManager::findLevel(int score) const {
    // Steps down from the top to the highest level whose score is reached. With scores 10, 30 and
    // 60, a score of 9 gives 0, 30 gives 2, and 60 or more gives 3, which isFinalLevel() accepts.
    int level = int(_battlePassData.scores.size());
    while (level > 0 && score < _battlePassData.scores[level - 1]) --level;
    return level;
}

} // namespace ys
