/*
 * Checks the popups for rewards, settings and rating: how taps move them along, which callbacks
 * come and how often, and what they leave behind in the pause flag, the clipboard and the last
 * opened link.
 */
#include "platform/clipboard.h"
#include "platform/links.h"
#include "popups/conditions/condition_control.h"
#include "popups/popup_fixture.h"
#include "popups/rewards/rewards_popup.h"
#include "services/studio/velno_analytics.h"

namespace ys {

TEST_F(PopupTest, RewardsComeOneATapAndReportOnce) {
    loadTrack();
    const Action done = [this] { ++completed; };
    // A request without rewards is refused and its callback is not called, as completed is still 0
    // further down.
    EXPECT_FALSE(RewardsPopup::RequestPopup({}, done));

    const RewardsPopupItemData cash{{}, "Cash", "x500"};
    // The next request takes the place of this one while it shows, and the callback given here
    // must then never come, so skipped stays 0.
    RewardsPopup::RequestPopup({{cash}}, [this] { ++skipped; });
    step(20);
    RewardsPopup::RequestPopup({{cash, RewardsPopupChestData{{}, "Chest", {{{}, "", "x7"}, {{}, "", "x8"}}}, cash}},
                               done);
    step(25);
    EXPECT_FALSE(hasButton("TapToContinue")) << "The first reward cannot be hurried";
    tapButton("TapToContinue");
    tapButton("TapToContinue"); // only hurries the chest
    step(20);
    EXPECT_TRUE(shows("Chest") && shows("x7") && shows("x8"));
    tapButton("TapToContinue");
    stepSeconds(1);
    EXPECT_TRUE(shows("x500") && !shows("x7"));
    EXPECT_EQ(completed, 0);
    // Taps more often than the last reward needs, to show that extra taps do not report again.
    hammer({"TapToContinue"}, 1);
    EXPECT_FALSE(isOpen(PopupType::Rewards));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(skipped, 0);
}

TEST_F(PopupTest, SettingsPauseTheRun) {
    loadTrack();
    tapButton("SettingsButton");
    EXPECT_TRUE(GameManager::isPause);
    tapButton("Copy");
    EXPECT_EQ(Clipboard::text(), VelnoAnalytics::getDeviceID());
    EXPECT_FALSE(hasButton("Admin"));
    tapButton("CloseButton");
    EXPECT_FALSE(GameManager::isPause);

    remote("admin_panel_boolean", "true");
    tapButton("SettingsButton");
    stepSeconds(0.5f);
    EXPECT_TRUE(hasButton("Admin"));
}

TEST_F(PopupTest, OnlyAGoodRatingOpensTheStoreAndEndsTheAsking) {
    setting("storeAddress", "https://store.example/yearshot");
    loadTrack();
    EXPECT_EQ(events("rate_us_showed"), 0);
    levelRecord().level = 22;
    const std::string before = Links::last(); // of the process
    for (const int stars : {3, 4}) {
        // In the second round this proves that three stars opened no link.
        EXPECT_EQ(Links::last(), before);
        popups().requestPopup(PopupType::RateUs);
        stepSeconds(0.5f);
        EXPECT_FALSE(hasButton("Rate"));
        // The star tapped last is the one that counts; if this one did, the round with three stars
        // would open the store.
        tapButton("Star5");
        tapButton("Star" + std::to_string(stars));
        tapButton("Rate");
    }
    EXPECT_EQ(events("rate_us_showed"), 2);
    EXPECT_EQ(Links::last(), "https://store.example/yearshot");
    EXPECT_FALSE(PopupManager::GetPopup(PopupType::RateUs)->conditionControl()->isConditionMet());
}

} // namespace ys
