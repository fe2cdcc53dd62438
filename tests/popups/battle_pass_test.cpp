/*
 * Drives the battle pass popup through scores, claims, purchase, start, end and countdown. Tests
 * add score through InventoryManager, open the popup with PassButton and wait while it shows the
 * levels reached. In the saved record, passLevel follows the score and lastSeenClaimedLevel tells
 * how far the showing has come.
 */
#include "driver/bot/bot.h"
#include "popups/battle_pass/battle_pass_popup.h"
#include "progress/battle_pass/battle_pass_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/inventory_so.h"
#include "progress/time/server_time.h"
#include "run/flow/game_manager.h"
#include "support/run_fixture.h"

namespace ys {
namespace {

struct Pass : RunTest {
    static BattlePassSaveData& record() { return *InventoryManager::getActivePassData(); }
    static bool isOpen() { return findObject<BattlePassPopup>()->isShown(); }
    // The number of reward screens varies, so it taps on until the pass's own CloseButton can be
    // reached again.
    void leaveReward() {
        while (!hasButton("CloseButton")) {
            tapButton("TapToContinue");
            stepSeconds(1);
        }
    }
};

TEST_F(Pass, LevelsUpByPlayingAndPaysEachRewardOnce) {
    loadTrack(R"({"extends": "track/finish", "position": [0, 0, 20]})");
    InventoryManager::addBattlePassScore(15);
    Bot(game(), PlayStyle::idle).playLevel();
    tapButton("PassButton");
    // The record counts the level as seen right after opening, while CloseButton and CLAIM are
    // held back until the showing ends.
    EXPECT_EQ(record().lastSeenClaimedLevel, 1);
    EXPECT_FALSE(record().hasLevelUp || hasButton("CloseButton") || shows("CLAIM"));
    stepSeconds(2.5f);
    EXPECT_TRUE(shows("5/20") && hasButton("CloseButton"));

    const float money = InventoryManager::money();
    tapButton("650");
    EXPECT_TRUE(shows("You dont have battlepass."));
    tapButton("CLAIM");
    leaveReward();
    tapButton("Free");
    EXPECT_EQ(InventoryManager::money(), money + 200);

    tapButton("CloseButton");
    InventoryManager::setActiveBattlePass();
    tapButton("PassButton");
    stepSeconds(1);
    tapButton("CLAIM");
    leaveReward();
    EXPECT_FALSE(shows("CLAIM"));
    // The free 200 and the paid 650 make 850, so the second claim paid the free reward no second
    // time.
    EXPECT_EQ(InventoryManager::money(), money + 850);
}

TEST_F(Pass, AFinishedPassShowsAFullLastLevelAndTheRunClosesIt) {
    loadTrack();
    const auto& scores = BattlePassManager::instance()->BattlePassData().scores;
    for (const int score : scores) InventoryManager::addBattlePassScore(score);
    // Leaves a single level to be shown, so the wait below need not cover the whole pass.
    record().lastSeenClaimedLevel = record().passLevel - 1;
    tapButton("PassButton");
    stepSeconds(3);
    EXPECT_TRUE(shows(fmt::format("{0}/{0}", scores.back())) && shows("The end of the road!"));

    GameManager::setGameState(GameState::GamePlay);
    EXPECT_FALSE(isOpen() || hasButton("PassButton"));
}

TEST_F(Pass, AShownLevelOutOfRangeInADamagedSaveUnlocksTheLevelsReached) {
    loadTrack();
    InventoryManager::addBattlePassScore(25);
    // No level has the number -3; the showing must still end at 1, the level that a score of 25
    // reaches.
    record().lastSeenClaimedLevel = -3;
    tapButton("PassButton");
    stepSeconds(3);
    EXPECT_EQ(record().lastSeenClaimedLevel, 1);
    EXPECT_TRUE(shows("CLAIM") && hasButton("CloseButton"));
}

TEST_F(Pass, ShowsANoticeBeforeItsStartAndNothingAfterItsEnd) {
    // In milliseconds, one hour before the start, so the countdown reads 00:59 and some seconds
    // shortly after opening.
    options.clock = 1'577'836'800'000 - 3'600'000;
    loadTrack();
    tapButton("PassButton");
    stepSeconds(0.5f);
    EXPECT_TRUE(shows("starts soon") && shows("00:59:"));
    tapButton("CloseButton");

    BattlePassManager::instance()->setBattlePassState(BattlePassState::Completed);
    bool completed = false;
    // The callback must come even though nothing opens, or a caller that waits for it would never
    // go on.
    BattlePassPopup::RequestPopup([&] { completed = true; });
    EXPECT_TRUE(completed && !isOpen());
}

TEST_F(Pass, ACountdownTicksEverySecondAndEndsOnce) {
    struct Listener : ICountDownListener {
        void onCountdownTick(const std::string& date) override { heard += date + ","; }
        void onCountdownEnd() override { heard += "end,"; }
        std::string heard;
    };
    loadTrack();
    // From a day up the text gives days and hours, below that a clock. 277,300 s is 3 days and
    // 18,100 s, so 3g 05s; 86,400 s is 1g 00s and a second later 23:59:5x. In 1.5 seconds two
    // ticks come, one of them at once.
    const std::pair<double, std::string> cases[] = {
        {-1, "end,"}, {0, "00:00:00,end,"}, {86'400, "1g 00s,23:59:5"}, {277'300, "3g 05s,3g 05s,end,"}};
    for (const auto& [secondsLeft, expected] : cases) {
        Listener listener;
        CountDown countDown(ServerTime::Now().addSeconds(secondsLeft), *BattlePassManager::instance(), &listener);
        stepSeconds(1.5f);
        countDown.stop();
        countDown.stop();
        stepSeconds(1);
        EXPECT_TRUE(listener.heard.starts_with(expected)) << listener.heard;
        // The first "end," being the last four characters proves that it came once and that no
        // tick followed it.
        EXPECT_EQ(listener.heard.find("end,"), listener.heard.size() - 4);
    }
}

} // namespace
} // namespace ys
