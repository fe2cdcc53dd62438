/*
 * Names the lifetime counters for the save, puts them back to their starting values, and hands out
 * one usage row for each button tag. Rows are shared with the caller, who changes the counts in
 * place.
 */
#include "progress/records/life_time_event_so.h"

#include "engine/content/fields.h"
#include "framework/save/encrypted_database.h"

namespace ys {

REGISTER(LifeTimeEventSO);

void RewardedButtonData::fields(Fields& f) {
    f("tag", tag)("skipItUsage", skipItUsage)("rewardedUsage", rewardedUsage);
}

void LifeTimeEventSO::fields(Fields& f) {
    f("firstTimeInitialize", firstTimeInitialize)("watchedRewarded", watchedRewarded);
    f("watchedInterstitial", watchedInterstitial)("lastWatchedInterstitialLevel", lastWatchedInterstitialLevel);
    f("playTime", playTime)("rewardedButtonData", rewardedButtonData);
}

void LifeTimeEventSO::reset() {
    firstTimeInitialize = false;
    watchedRewarded = watchedInterstitial = lastWatchedInterstitialLevel = playTime = 0;
    rewardedButtonData.clear();
}

std::shared_ptr<RewardedButtonData> LifeTimeEventSO::GetOrCreateRewardedButtonData(std::string_view tag) {
    // This is the list's own row, so counts changed through it are part of the next save.
    if (auto row = findShared(rewardedButtonData, &RewardedButtonData::tag, tag)) return row;
    auto row = rewardedButtonData.add({std::string(tag)});
    // Runs only when a row was added; finding an existing one writes nothing.
    EncryptedDatabase::SaveGame();
    return row;
}

} // namespace ys
