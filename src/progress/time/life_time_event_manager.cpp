/*
 * Keeps the player's lifetime counters and reacts to leaving and returning. Minutes come from
 * onUpdate and watched ads from two events; each path raises its counter by one, saves, and hands
 * the new count to report, which compares it with a MilestoneTable and sends what matches. Losing
 * focus stamps the time, schedules the attack notification from that stamp and saves, in that
 * order; regaining focus clears the notification.
 */
#include "progress/time/life_time_event_manager.h"

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "framework/events/events.h"
#include "framework/save/database.h"
#include "framework/util/constants.h"
#include "framework/util/custom_random.h"
#include "framework/util/saturating.h"
#include "platform/device_clock.h"
#include "platform/log.h"
#include "progress/eras/casual_manager.h"
#include "progress/leaderboard/leaderboard_manager.h"
#include "progress/records/life_time_event_so.h"
#include "progress/settlement/meta_so.h"
#include "progress/time/server_time.h"
#include "run/levels/data_so.h"
#include "services/analytics/event_sinks.h"
#include "services/notifications/notification_manager.h"

namespace ys {

REGISTER(LifeTimeEventManager);

/// The counts of one counter at which each service hears of it. A token is named by prefix and count: "Timespend_10",
/// and "Timespend_10_DayZero" for a player's first day.
struct LifeTimeEventManager::MilestoneTable {
    std::string_view appEventFormat;
    std::string_view tokenPrefix;
    // The three lists are independent: 25 minutes is an app event and a first-day token, but has
    // no plain attribution token.
    std::vector<int> appEvents;
    std::vector<int> attribution;
    std::vector<int> dayZero;
    bool logsAttribution;

    static const MilestoneTable minutes, rewarded, interstitials;
};

namespace {

// These lists must stay above the tables below, which copy them during static initialisation;
// within one source file that runs in the order of definition.
const std::vector<int> eventMinutes{5, 10, 15, 20, 25, 30, 40, 50, 60};
const std::vector<int> eventWatchedAdCounts{1, 2, 3, 4, 5, 6, 7, 8, 10, 15, 20, 25, 30, 40, 50};
const std::vector<int> eventWatchedAdCounts_Attribution{5, 7, 10, 15, 20, 25, 30, 50};

} // namespace

const LifeTimeEventManager::MilestoneTable LifeTimeEventManager::MilestoneTable::minutes{
    "timespend{0}", "Timespend", eventMinutes, {5, 10, 15, 20, 30, 40, 50, 60}, {10, 20, 25, 30, 40, 50}, false};
const LifeTimeEventManager::MilestoneTable LifeTimeEventManager::MilestoneTable::rewarded{
    "{0}rw", "RewardedWatched", eventWatchedAdCounts, eventWatchedAdCounts_Attribution, {10, 15, 20, 25, 30, 40, 50},
    true};
const LifeTimeEventManager::MilestoneTable LifeTimeEventManager::MilestoneTable::interstitials{
    "{0}fs", "FullScreenWatched", eventWatchedAdCounts, eventWatchedAdCounts_Attribution, {8, 10, 20, 25, 30, 40, 50},
    true};

void LifeTimeEventManager::fields(Fields& f) {
    f("_lifeTimeEventSO", _lifeTimeEventSO)("_metaSo", _metaSo)("_dataSO", _dataSO);
}

void LifeTimeEventManager::onEnable() {
    addListener(Events::REWARDED_COMPLETED, &LifeTimeEventManager::rewardedCompleted);
    addListener(Events::INTERSTITIAL_COMPLETED, &LifeTimeEventManager::interstitialCompleted);
}

void LifeTimeEventManager::onStart() {
    if (!_dataSO) throw ContentError("DataSO is null");
    // 0 means that no launch has been recorded yet. The value is written once and then kept,
    // because isDayZeroUser measures the first day from it.
    if (_dataSO->firstLaunchTime == 0) _dataSO->firstLaunchTime = DeviceClock::now().ticks;
    ServerTime::Refresh();
}

void LifeTimeEventManager::onUpdate() {
    _elapsedTime += Time::delta();
    _elapsedTotalTime += Time::delta();
    if (_elapsedTime < 60) return;
    // Starts again from 0, so the part above 60 is dropped and a single long frame counts as one
    // minute at most.
    _elapsedTime = 0;
    _lifeTimeEventSO->playTime = addSaturated(_lifeTimeEventSO->playTime, 1);
    EncryptedDatabase::SaveGame();
    report(MilestoneTable::minutes, _lifeTimeEventSO->playTime);
}

void LifeTimeEventManager::rewardedCompleted() {
    _lifeTimeEventSO->watchedRewarded = addSaturated(_lifeTimeEventSO->watchedRewarded, 1);
    EncryptedDatabase::SaveGame();
    report(MilestoneTable::rewarded, _lifeTimeEventSO->watchedRewarded);
}

void LifeTimeEventManager::interstitialCompleted() {
    _lifeTimeEventSO->watchedInterstitial = addSaturated(_lifeTimeEventSO->watchedInterstitial, 1);
    // Set before the save, so that the level is stored together with the new count.
    _lifeTimeEventSO->lastWatchedInterstitialLevel = _dataSO->level;
    EncryptedDatabase::SaveGame();
    report(MilestoneTable::interstitials, _lifeTimeEventSO->watchedInterstitial);
}

void LifeTimeEventManager::report(const MilestoneTable& table, int count) const {
    const auto reached = [count](const std::vector<int>& milestones) {
        // Tests for equality, not for having passed a milestone. This relies on the counters
        // rising by one between calls: a step from 4 to 6 would miss the milestone at 5.
        return std::ranges::count(milestones, count) > 0;
    };
    if (reached(table.appEvents)) {
        const std::string name = formatText(table.appEventFormat, count);
        AppEvents::logEvent(name);
        Log::info("[NEW ANALYTICS EVENT]: {}", name);
    }
    // At 10 minutes on the first day, the app event is "timespend10" and the tokens looked up are
    // those of "Timespend_10_DayZero" and "Timespend_10".
    const std::string tokenName = fmt::format("{}_{}", table.tokenPrefix, count);
    if (reached(table.dayZero)) dayZeroLevelEvent(AttributionTokens::get(tokenName + "_DayZero"));
    if (reached(table.attribution)) {
        Attribution::trackEvent(AttributionTokens::get(tokenName));
        if (table.logsAttribution) Log::info("[NEW ANALYTICS EVENT]: [Attribution] {}", tokenName);
    }
}

bool LifeTimeEventManager::isDayZeroUser() const {
    // Both times come from the device's clock. If it is set back before the first launch, the
    // difference is negative and the player still counts as being in the first day.
    return DeviceClock::now() - DateTime{_dataSO->firstLaunchTime} < TimeSpan::fromDays(1);
}

void LifeTimeEventManager::dayZeroLevelEvent(std::string_view token) const {
    if (isDayZeroUser()) Attribution::trackEvent(token);
}

void LifeTimeEventManager::onFocus(bool focused) {
    if (!focused) {
        // The stamp comes first because scheduleAttackNotification seeds its draw from it, and the
        // save comes last so that it includes the new stamp.
        stampLastPlay();
        safely([this] { scheduleAttackNotification(); });
        Database::SaveGameImmediately();
    } else if (const auto notifications = NotificationManager::instance()) {
        // The player is back, so the notification scheduled on leaving no longer applies.
        notifications->getCurrentPlatform().ClearNotificationById(LocalNotification::ID::RECIEVE_ATTACK);
    }
}

void LifeTimeEventManager::onQuit() {
    // A window can close without losing focus. One that had lost it keeps the stamp that its notification was drawn
    // with.
    if (Engine::current().focused()) stampLastPlay();
    Database::SaveGameImmediately();
    SingletonDontDestroy::onQuit();
}

void LifeTimeEventManager::stampLastPlay() {
    _metaSo->lastPlayTimestamp = DeviceClock::now().ticks;
}

void LifeTimeEventManager::scheduleAttackNotification() const {
    const auto notifications = NotificationManager::instance();
    const auto casual = CasualManager::instance();
    // Without these managers, or without a pattern for this notification, nothing is scheduled and
    // leaving goes on as usual.
    if (!notifications || !casual || !LeaderboardManager::instance()) return;
    const auto* pattern = notifications->getNotificationDataById(LocalNotification::ID::RECIEVE_ATTACK);
    if (!pattern) return;

    // A copy, so that the icons and the finished title do not alter the shared pattern. Its title
    // keeps the placeholder for the next time.
    NotificationItemJsonData item = *pattern;
    item.SmallIcon = "bullet_small";
    item.LargeIcon = "recieve_attack";
    // Must run before the draw below. Seeding with the stamp ties the drawn name to the moment of
    // leaving, so a new stamp without a new notification would break that tie. The cast keeps the
    // low 32 bits of the ticks, which is enough for a seed.
    const auto scope = CustomRandom::Init(int(_metaSo->lastPlayTimestamp));
    item.title = formatText(pattern->title, casual->GetRandomBattlePlayerData().userItem.username);
    notifications->getCurrentPlatform().SendNotificationByJsonData(item);
}

} // namespace ys
