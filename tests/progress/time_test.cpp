/*
 * Checks where the game's time comes from and what depends on it: the time service, the device's
 * clock when there is no service, and the lifetime counters and stamps built on them.
 * ServerTimeTest answers the time request from a local server, so a test can delay, spoil or
 * withhold the reply. finishRequests() marks the point where a reply has been taken in; checks
 * made before it see the time as still unknown. The lifetime tests read the outboxes, the save
 * file and the notification schedule to see what has really left the game.
 */
#include "engine/core/engine.h"
#include "framework/save/encrypted_database.h"
#include "framework/util/custom_random.h"
#include "platform/device_clock.h"
#include "platform/files.h"
#include "progress/battle_pass/battle_pass_manager.h"
#include "progress/calendar/calendar_manager.h"
#include "progress/eras/casual_manager.h"
#include "progress/inventory/inventory_items.h"
#include "progress/leaderboard/leaderboard_manager.h"
#include "progress/records/life_time_event_so.h"
#include "progress/time/life_time_event_manager.h"
#include "progress/time/server_time.h"
#include "support/loopback_server.h"
#include "support/progress_fixture.h"

#include <chrono>

namespace ys {

class ServerTimeTest : public ProgressTest {
protected:
    // Members are built before this body runs, so the server already has its address. The setting
    // has to be in place before a test calls start(), which sends the request.
    ServerTimeTest() { setting("publisherApiRoot", server.url()); }
    ~ServerTimeTest() override { quit(); } // drops the requests in flight before the server goes

    // Describes the game without a known time: the pass has no state, while the calendar and timed
    // items go on by the device's clock. It gives and expires a no-ads item, so it changes the
    // inventory of the test that calls it.
    void expectUnknownTime() {
        EXPECT_FALSE(ServerTime::Active());
        EXPECT_EQ(BattlePassManager::instance()->BattlePassState(), BattlePassState::None);
        EXPECT_EQ(CalendarManager::instance()->CurrentDate().year(), 2025);
        Inventory::GiveInventoryItem<NoAdsItemSO>(TimeSpan::fromHours(1));
        EXPECT_GT(Inventory::GetInventoryItem<NoAdsItemSO>()->FinishTime(), DeviceClock::utcNow());
        Inventory::GetInventoryItem<NoAdsItemSO>()->setFinishTime(DeviceClock::utcNow().addHours(-1));
        EXPECT_FALSE(Inventory::boughtNoAds()); // an item that ran out stays out
    }

    LoopbackServer server;
};

TEST_F(ServerTimeTest, ComesFromTheServiceAndRunsWithTheFramesAlone) {
    server.reply("/v2/time", R"({"time": 1700000000000})");
    start();
    finishRequests();
    // A second clock component must not make time run twice as fast: the 600 frames below have to
    // add 10 seconds, not 20.
    SceneObject::create("Second clock")->addComponent<ServerTime>();
    step();
    finishRequests();
    step(2);
    EXPECT_EQ(ServerTime::Now().format("yyyy-MM-dd HH:mm"), "2023-11-14 22:13");

    const auto before = ServerTime::Milliseconds();
    // Moves the device's clock by hours without a frame. Once the service has answered, the time
    // may grow by frames alone: 600 of them at 60 a second make 10,000 ms.
    advanceClock(9999);
    step(600);
    EXPECT_NEAR(double(ServerTime::Milliseconds() - before), 10'000, 2);
}

TEST_F(ServerTimeTest, TheStartAsksForTheTimeAndGoesOn) {
    server.reply("/v2/time", R"({"time": 1742472000000})");
    // The delay is longer than the 1.5 seconds allowed for start(), so a start that waited for the
    // reply would fail the check.
    server.delay("/v2/time", std::chrono::seconds(2));
    const auto began = std::chrono::steady_clock::now();
    start();
    EXPECT_LT(std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count(), 1.5f)
        << "the first frame does not wait for the reply";
    expectUnknownTime();

    finishRequests();
    EXPECT_EQ(ServerTime::Now().format("yyyy-MM-dd HH:mm"), "2025-03-20 12:00");
    EXPECT_EQ(BattlePassManager::instance()->BattlePassState(), BattlePassState::Running) << "it waited for the time";
}

TEST_F(ServerTimeTest, StaysUnknownAfterABadReply) {
    // The body is a valid time but the status is 500, so the status has to be looked at before the
    // body.
    server.reply("/v2/time", R"({"time": 1700000000000})", 500);
    start();
    finishRequests();
    // In turn: an empty body, one that is not JSON, a missing field, text in place of a number, a
    // negative time, and a number that still fits in 64 bits but is far too large for a date.
    for (const char* body : {"", "<html>", "{}", R"({"time": "soon"})", R"({"time": -5})", R"({"time": 9e18})"}) {
        server.reply("/v2/time", body);
        ServerTime::Refresh();
        finishRequests();
    }
    expectUnknownTime();
}

TEST_F(ServerTimeTest, ALaunchKnowsNothingOfTheTimeThatTheLastOneWasTold) {
    server.reply("/v2/time", R"({"time": 1700000000000})");
    start();
    finishRequests();
    ASSERT_TRUE(ServerTime::Active());

    // The failing reply makes sure that the second launch learns nothing new, so a known time
    // could only be left over from the first.
    server.reply("/v2/time", "", 500);
    start(); // again in this process, as the tools do
    finishRequests();
    expectUnknownTime();
}

TEST_F(ServerTimeTest, AServiceThatHangsDoesNotHoldTheStart) {
    server.stall("/v2/time");
    // There is no finishRequests() here: the checks run while the request is still open, and the
    // fixture's quit() drops it at the end.
    start();
    expectUnknownTime();
}

using DeviceTime = ProgressTest;

// Without a time service the economy's timers run on the device's clock, and follow it when it is set.
TEST_F(DeviceTime, AnswersWithoutAHostAndFollowsTheDevice) {
    start();
    EXPECT_TRUE(ServerTime::Active());
    EXPECT_EQ(ServerTime::Now().format("yyyy-MM-dd HH:mm"), "2025-03-12 12:00");
    EXPECT_EQ(BattlePassManager::instance()->BattlePassState(), BattlePassState::Running);
    Inventory::GiveInventoryItem<NoAdsItemSO>(TimeSpan::fromHours(1));
    EXPECT_TRUE(Inventory::boughtNoAds());

    // Forty days from 12 March is 21 April, which takes the calendar into month 4 and is long past
    // the end of the one-hour item.
    advanceClock(40 * 24 * 3600);
    step();
    EXPECT_EQ(ServerTime::Now().format("yyyy-MM-dd HH:mm"), "2025-04-21 12:00");
    EXPECT_EQ(CalendarManager::instance()->CurrentDate().month(), 4);
    EXPECT_FALSE(Inventory::boughtNoAds());
}

using LifeTime = ProgressTest;

TEST_F(LifeTime, MilestonesReachTheirServices) {
    start();
    const auto manager = LifeTimeEventManager::instance();
    // The two services get different amounts: app events hear of all eight views, attribution of
    // just two of them.
    for (int i = 0; i < 8; ++i) manager->dispatchEvent(Events::REWARDED_COMPLETED, "test");
    EXPECT_EQ(outbox("app-events").size(), 8u);
    EXPECT_EQ(outbox("attribution").size(), 2u);

    const auto counters = loadAsset<LifeTimeEventSO>("records/life_time");
    // Puts the counter one short, so the next view is the eighth and brings the fnew08 milestone.
    counters->watchedInterstitial = 7;
    manager->dispatchEvent(Events::INTERSTITIAL_COMPLETED, {});
    EXPECT_NE(outbox("attribution").back().find("fnew08"), std::string::npos);

    // More than a day passes first, because attribution must get nothing further after that. The
    // play time is set to 9 so that a little over one minute of frames reaches timespend10.
    advanceClock(25 * 3600);
    counters->playTime = 9;
    stepSeconds(61);
    EXPECT_NE(outbox("app-events").back().find("timespend10"), std::string::npos);
    EXPECT_EQ(outbox("attribution").size(), 4u); // no longer day zero
}

TEST_F(LifeTime, LeavingStampsAndSavesAtOnce) {
    start();
    // Zeroes the stamp in memory and loads again, so the value returned is the one in the file.
    // Nothing waits for saving here: the stamp must already be written when leaving returns.
    const auto savedStamp = [] {
        meta().lastPlayTimestamp = 0;
        EncryptedDatabase::instance()->Load();
        return meta().lastPlayTimestamp;
    };
    setFocus(false);
    EXPECT_EQ(savedStamp(), DeviceClock::now().ticks);

    setFocus(true);
    // Moves the clock on, so that the stamp written by quitting differs from the one written when
    // focus was lost.
    advanceClock(60);
    Engine::current().quit();
    EXPECT_EQ(savedStamp(), DeviceClock::now().ticks);
}

TEST_F(LifeTime, LeavingTellsOfAnAttackByTheOpponentOfThatMoment) {
    setting("notificationPermission", "accept");
    start(R"(, {"extends": "boot/notifications"})");
    LeaderboardManager::instance()->initialize();
    // Finds the attack notice by its id in the schedule file, and gives an empty string when it is
    // not scheduled.
    const auto attackTitle = [this] {
        const auto file = Document::parse(Files::read(dataFolder() / "notifications.json").value(), "schedule");
        const Reader list = file.root()["notifications"];
        for (int i = 0; i < list.size(); ++i)
            if (list[i]["id"].asInt() == 9999999) return std::string(list[i]["title"].asText());
        return std::string();
    };
    // Reads the title while the game is still out of focus, then comes back so that the next round
    // can leave again.
    const auto leave = [&] {
        setFocus(false);
        const std::string title = attackTitle();
        setFocus(true);
        return title;
    };

    // The opponent is the one that the moment of leaving draws, each time from the unchanged pattern.
    const auto opponentOfThatMoment = [] {
        // Uses the stamp that leaving has just written as the seed, so this must be called after
        // leave(). Called earlier, it would draw the opponent of an older moment.
        const auto scope = CustomRandom::Init(int(meta().lastPlayTimestamp));
        return CasualManager::instance()->GetRandomBattlePlayerData().userItem.username;
    };
    for (int time = 0; time < 2; ++time) {
        const std::string title = leave();
        EXPECT_EQ(title, opponentOfThatMoment() + " attacked your settlement!");
        // An hour later the stamp is a different one, so the second round checks that the title
        // follows the new moment.
        advanceClock(3600);
    }
}

} // namespace ys
