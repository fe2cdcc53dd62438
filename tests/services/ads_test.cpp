/*
 * Requests rewarded videos and interstitials and checks the answers, the waiting times, the frozen
 * run and what is reported. The adOutcome setting decides how an ad ends and may change between
 * requests. The callbacks add their words to one string and takeAnswers empties it, so a request
 * answered twice with ok reads "okok" and one not answered reads empty.
 */
#include "devtools/admin_panel.h"
#include "engine/core/enums.h"
#include "engine/core/time.h"
#include "progress/inventory/inventory_items.h"
#include "progress/inventory/inventory_manager.h"
#include "run/flow/game_manager.h"
#include "run/levels/data_so.h"
#include "services/ads/ad_mediation.h"
#include "services/ads/ads_manager.h"
#include "services/ads/px_advertisement_manager.h"
#include "support/run_fixture.h"

namespace ys {
namespace {

class AdsTest : public RunTest {
protected:
    void enter(const std::string& outcome) {
        setting("adOutcome", outcome);
        loadTrack();
        step(10);
    }
    static void setLevel(int level) { loadAsset<DataSO>("records/data")->level = level; }
    // The returned action keeps the fixture and the bare pointer, so answer has to be a string
    // literal or live as long as the action.
    Action note(const char* answer) {
        return [this, answer] { _answers += answer; };
    }
    void askForVideo() {
        AdsManager::instance()->showRewardedVideo(RewardedAdCategory::Income, RewardedAdSource::NormalLevel, "Test",
                                                  note("ok"), note("failed"), note("skipped"));
    }
    /// The answers to one request, after a second.
    std::string video() {
        askForVideo();
        stepSeconds(1);
        return takeAnswers();
    }
    std::string interstitial(InterstitialAdsType type = InterstitialAdsType::ClaimMoney) {
        AdsManager::instance()->showInterstitial(InterstitialAdSource::LevelComplete, type, note("ok"), note("failed"));
        stepSeconds(1);
        return takeAnswers();
    }
    std::string takeAnswers() { return std::exchange(_answers, {}); }
    bool reported(std::string_view name, std::string_view text) const {
        return std::ranges::any_of(outbox(name), [&](const std::string& line) { return line.find(text) != line.npos; });
    }

private:
    std::string _answers;
};

TEST_F(AdsTest, CrashReportingWaitsForTheServiceOfItsOwnLaunch) {
    enter("finish");
    ASSERT_TRUE(stepUntil([] { return AdsManager::IsCrashReportReady(); }));
    boot(); // again in this process, as the tools do
    // The first launch left this true in the same process; it has to be false again right after
    // boot, until the new service is ready.
    EXPECT_FALSE(AdsManager::IsCrashReportReady());
    ASSERT_TRUE(stepUntil([] { return AdsManager::IsCrashReportReady(); }));
}

TEST_F(AdsTest, EachOutcomeOfAVideoIsAnsweredOnceAndTheNextOneLoads) {
    enter("finish");
    for (const auto& [outcome, answer] :
         {std::pair{"finish", "ok"}, {"skip", "skipped"}, {"fail", "failed"}, {"finish", "ok"}}) {
        setting("adOutcome", outcome);
        EXPECT_EQ(video(), answer);
        EXPECT_EQ(Time::scale(), 1);
    }
    for (const auto event : {"RW_Test_ShowRequest", "RW_Test_Started", "RW_Test_Completed", "level_start_scene"})
        EXPECT_TRUE(reported("publisher", event)) << event;
    EXPECT_TRUE(reported("crash", "RewardedAd_2_ReceivedReward"));
    // The publisher's record of each video tells why it was asked for and how it ended.
    using enum AdTrackingState;
    for (const auto state : {Rewarded, Skipped, DisplayFailed})
        EXPECT_TRUE(reported("publisher", fmt::format(R"(\"item\":\"Test\",\"state\":{})", int(state))))
            << enumName(state);
    EXPECT_TRUE(reported("app-events", "2rw"));
}

TEST_F(AdsTest, RefusesUntilSomethingLoadsAndKeepsTrying) {
    setting("adOutcome", "none");
    remote("retry_periods", "[1, 2]");
    boot();
    // The first request comes right after boot, before the service is initialized, and has to be
    // answered without a frame being played.
    askForVideo();
    EXPECT_EQ(takeAnswers(), "failed");
    EXPECT_EQ(PXAdvertisementManager::Instance().GetBannerHeight(), -1);
    expectError("not initialized properly");

    waitForMenu();
    step(10);
    EXPECT_EQ(video(), "failed");
    EXPECT_TRUE(reported("publisher", "RW_Test_NotReady"));
    EXPECT_EQ(interstitial(), "failed");
    stepSeconds(2);
    EXPECT_EQ(takeAnswers(), "") << "a failed reload is no answer to anybody";

    setting("adOutcome", "finish");
    // The listed retry waits are 1 and 2 seconds, so 2.2 take in one more try, which now finds an
    // ad.
    stepSeconds(2.2f);
    EXPECT_EQ(video(), "ok");
}

TEST_F(AdsTest, InterstitialsWaitForPlacementLevelAndTimer) {
    remote("interstitial_timer_float", "4");
    remote("interstitial_rewarded_timer_float", "8");
    enter("finish");
    stepSeconds(4);
    setLevel(2);
    EXPECT_EQ(interstitial(), "failed");
    EXPECT_EQ(logged("requirement '3' could not be met! Current Level 2"), 1);
    setLevel(3);
    EXPECT_EQ(interstitial(InterstitialAdsType::HitWall), "failed");
    EXPECT_EQ(interstitial(InterstitialAdsType::None), "failed");
    EXPECT_EQ(logged("is disabled from Remote Data"), 2);

    // The refused requests have not restarted the 4 second timer, or this one would be refused
    // too; the next one, a second later, is.
    EXPECT_EQ(interstitial(), "ok");
    EXPECT_TRUE(reported("publisher", "INT_LevelComplete_Completed"));
    EXPECT_EQ(interstitial(), "failed");

    EXPECT_EQ(video(), "ok");
    // Five seconds are past the ordinary 4 but short of the 8 that follow a video. The refused
    // request takes another second and the wait below two more, 8 in all, so the failure after
    // that comes from the outcome and not from the timer.
    stepSeconds(5);
    EXPECT_EQ(interstitial(), "failed") << "the longer interval follows a video";
    stepSeconds(2);
    setting("adOutcome", "fail");
    EXPECT_EQ(interstitial(), "failed");
    setting("adOutcome", "finish");
    stepSeconds(4);
    EXPECT_EQ(interstitial(), "ok") << "one that failed to display is loaded again";
}

TEST_F(AdsTest, NoAdsItemAndDeveloperSwitchSkipTheCard) {
    // With a 1000 second timer an interstitial would be refused, so the ok below has to come from
    // the no-ads item.
    remote("interstitial_timer_float", "1000");
    enter("skip");
    InventoryManager::GiveUnlimitedInventoryItem<NoAdsItemSO>();
    EXPECT_EQ(interstitial(), "ok");
    EXPECT_EQ(video(), "skipped") << "videos still play";
    stepSeconds(2);
    EXPECT_FALSE(hasButton("Banner(Clone)/Strip"));
    AdminPanel::switches().disableAds = true;
    askForVideo();
    // Read without a step in between: with ads switched off the answer comes within the request.
    EXPECT_EQ(takeAnswers(), "ok");
    AdminPanel::switches().disableAds = false; // the switch outlives the game, as in the developer panel
}

TEST_F(AdsTest, AudioRestartsOnceTwoSecondsAfterTheLastOfABurstOfCallbacks) {
    enter("finish");
    stepSeconds(3);
    const int before = logged("The audio output restarts");
    for (int callback = 0; callback < 3; ++callback) {
        PXAdvertisementManager::OnPandroAdsRewardedVideoClosedEvent();
        stepSeconds(0.4f);
    }
    // The loop ends 0.4 s after the last callback, so this is 1.9 s after it and the next check
    // 2.1. Counted from the first callback it is already 2.7, so a wait that did not start anew
    // would have ended.
    stepSeconds(1.5f);
    EXPECT_EQ(logged("The audio output restarts"), before);
    stepSeconds(0.2f);
    EXPECT_EQ(logged("The audio output restarts"), before + 1);
    stepSeconds(3);
    EXPECT_EQ(logged("The audio output restarts"), before + 1);
}

TEST_F(AdsTest, CardFreezesTheRunAndPaysOnlyWhenWatched) {
    enter("manual");
    stepSeconds(2.2f);
    EXPECT_TRUE(hasButton("Banner(Clone)/Strip"));

    askForVideo();
    step(5);
    // The tap falls while the card is up, so it must not start the run behind it.
    tap({540, 1300});
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    tapButton("SkipAd");
    step(5);
    EXPECT_EQ(takeAnswers(), "skipped");

    startRun();
    step(20);
    askForVideo();
    step(2);
    const Vec3 frozenAt = runnerPosition();
    drag({540, 1300}, {900, 1300});
    tapButton("Stage");
    tapButton("CollectAd");
    // The drag and the tap on Stage must leave the runner where it was; the comparison stands
    // before the ten steps that let it move on.
    EXPECT_EQ(runnerPosition(), frozenAt);
    step(10);
    EXPECT_EQ(takeAnswers(), "ok");
    EXPECT_GT(runnerPosition().z, frozenAt.z);
    EXPECT_TRUE(reported("publisher", "RW_Test_Tapped"));
}

} // namespace
} // namespace ys
