/*
 * Plays daily levels from the calendar popup over a small month of provided content: a day is
 * failed, retried, given up or won, and the month's rewards are claimed. openCalendar has to come
 * first, as the other helpers look for parts of the popup or for the level it starts. leaveBy
 * carries a test from one scene to the next, and crash loses the run on the spikes. Results are
 * read from the saved month through march and from the popup's own parts.
 */
#include "driver/bot/bot.h"
#include "driver/interface.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/content.h"
#include "framework/loading/scene_manager.h"
#include "popups/calendar/calendar_popup.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/rewards/rewards_manager.h"
#include "run/levels/level_manager.h"
#include "run/player/player_controller.h"
#include "support/run_fixture.h"
#include "ui/buttons/ui_base_video_button.h"
#include "ui/calendar/calendar_views.h"
#include "ui/tooltips/tool_tips.h"

namespace ys {
namespace {

/// Today is Wednesday, 12 March 2025. The daily level has spikes on its left, and ends at z = 40.
struct Calendar : RunTest {
    // The argument is JSON text for the calendar's level list, and an empty string leaves the
    // month without levels. All content is provided before loadTrack, so the game finds it when it
    // loads. The three rewards become markers 0, 1 and 2 in the order given here.
    void openCalendar(std::string_view levels = R"("levels/day")") {
        Content::provide("templates/levels/day", R"({"extends": "levels/empty", "children": [
            {"extends": "track/obstacles/spikes", "position": [-3, 0, 20]},
            {"extends": "track/finish", "position": [0, 0, 40]}]})");
        Content::provide("data/levels/day", R"({"type": "LevelSO", "levelTemplateRef": "levels/day",
            "levelType": "Calendar", "objectives": ["objectives/finish"]})");
        Content::provide("data/calendar/default", fmt::format(R"({{"type": "CalendarLevelListSO", "list": [{}],
            "rewardData": [{{"targetDay": 1, "item": {{"scriptItemId": "chest_wood", "value": "1"}}}},
                           {{"targetDay": 2, "item": {{"scriptItemId": "money", "value": "750"}}}},
                           {{"targetDay": 40, "item": {{"scriptItemId": "chest_gold", "value": "1"}}}}]}})",
                                                              levels));
        loadTrack();
        tapButton("CalendarButton");
        stepSeconds(0.5f);
    }
    /// The button must take no second tap. Waits for the scene that follows.
    void leaveBy(std::string_view button) {
        // This handle turns false once the old scene's player is destroyed. Waiting for isLoading
        // alone could end too early, before the loading has even begun.
        const Handle<PlayerController> old = player();
        tapButton(button);
        EXPECT_FALSE(hasButton(button));
        ASSERT_TRUE(stepUntil([&] { return !old && !SceneManager::instance()->isLoading(); }));
    }
    void crash() {
        waitForMenu();
        startRun();
        holdFire();
        // The spikes stand at x = -3 and z = 20, ahead of the finish at z = 40, so a runner kept
        // in this lane meets them first.
        setRunnerX(-3);
        ASSERT_TRUE(stepUntil([] { return hasButton("Retry"); }));
    }

    // Neither the popup nor the part is checked before use, so call it only while the popup exists
    // and with the name of a part it has.
    static SceneObject& part(std::string_view name) {
        return *findObject<CalendarPopup>()->object().findDescendant(name);
    }
    static CalendarDayItemState stateOf(int day) {
        return part("Day" + toText(day)).getComponent<UICalendarDayItem>()->State();
    }
    // The status tells the offers apart: SoftCurrency for today's first try, another for a day of
    // an earlier month or a day that was given up.
    static bool isFree() {
        return part("Play").getComponent<UIBaseVideoButton>()->Status() == VideoStatus::SoftCurrency;
    }
    static Handle<UICalendarProgressItem> marker(int index) {
        return part("Markers").getComponentsInChildren<UICalendarProgressItem>().at(index);
    }
    /// On its left edge, since the first two overlap.
    void tapMarker(int index) {
        tap(flipY(Vec2(marker(index)->object().findDescendant("Reward")->position())) - Vec2(60, 0));
    }
    static auto march() { return loadAsset<CalendarDataSO>("records/calendar")->GetMonthData(2025, 3); }
};

TEST_F(Calendar, ADayIsFailedReplayedWonAndItsRewardClaimedOnce) {
    openCalendar();
    const int level = InventoryManager::level();
    EXPECT_TRUE(isFree());
    // The second reward is still out of reach here; the one day won below brings it within reach.
    EXPECT_EQ(marker(1)->State(), CalendarProgressItemState::Normal);
    leaveBy("Play");
    crash();
    leaveBy("Retry");
    waitForMenu();
    startRun();
    ASSERT_TRUE(stepUntil([] { return shows("DAY COMPLETE!"); }));
    leaveBy("Continue");
    // The crash and the retry count as one play. Giving up and starting again from the calendar
    // counts as two, as the next test shows for day 3.
    EXPECT_EQ(march()->GetDayData(12)->plays, 1);
    EXPECT_EQ(InventoryManager::level(), level);

    EXPECT_EQ(stateOf(12), CalendarDayItemState::CurrentDay) << "the effect waits for the loading screen";
    stepSeconds(2);
    EXPECT_EQ(stateOf(12), CalendarDayItemState::Completed);
    EXPECT_TRUE(shows("COMPLETED") && !hasButton("Play") && !CalendarPopup::LastPlayLevelData());

    const float money = InventoryManager::money();
    tapMarker(1);
    // Gets past whatever the claim has opened, so that the same marker can be tapped a second
    // time.
    Bot(game(), PlayStyle::idle).reachStartMenu();
    tapButton("CalendarButton");
    stepSeconds(0.5f);
    tapMarker(1);
    EXPECT_EQ(marker(1)->State(), CalendarProgressItemState::Claimed);
    // Both taps together pay the 750 once.
    EXPECT_EQ(InventoryManager::money(), money + 750);
}

TEST_F(Calendar, ADayGivenUpIsOfferedAgainAtAPriceAndTheBotGetsThrough) {
    openCalendar();
    tapButton("Day3/Face");
    leaveBy("Play");
    crash();
    leaveBy("Continue");
    stepSeconds(0.5f);
    // The popup comes back on the day that was played, not on today, the 12th.
    EXPECT_TRUE(shows("3 March 2025") && !isFree() && !LevelManager::isCalendarLevel());

    leaveBy("Play");
    Bot(game(), PlayStyle::idle).playLevel();
    EXPECT_FALSE(LevelManager::isCalendarLevel());
    EXPECT_EQ(march()->GetDayData(3)->plays, 2);
    EXPECT_TRUE(march()->GetDayData(3)->isCompleted);
}

TEST_F(Calendar, ASkippedVideoBuysNoRetryAndATicketBuysOne) {
    setting("adOutcome", "skip");
    openCalendar();
    leaveBy("Play");
    crash();
    // A plain tap instead of leaveBy, because the skipped video leads to no new scene and the
    // button has to stay.
    tapButton("Retry");
    stepSeconds(3);
    EXPECT_TRUE(hasButton("Retry") && hasButton("Continue"));

    const auto rewards = RewardsManager::instance();
    // Of the two tickets the retry takes one, which leaves 1. The ad outcome is still "skip", so a
    // video could not have paid for it.
    rewards->GiveRewardItem(rewards->GetRewardItemById("skipit"), "2");
    leaveBy("Retry");
    EXPECT_TRUE(LevelManager::isCalendarLevel());
    EXPECT_EQ(InventoryManager::skipItCount(), 1);
}

TEST_F(Calendar, TheGridFollowsTheMonthAndPagingEnds) {
    openCalendar();
    const auto x = [](std::string_view name) { return RectTransform::of(part(name)).worldRect().center().x; };
    // 1 March 2025 is a Saturday, the seventh column, so weeks start on Sunday. 1 January, checked
    // below, is a Wednesday and falls in the fourth.
    EXPECT_NEAR(x("Day1"), x("Weekday7"), 1);
    EXPECT_EQ(stateOf(11), CalendarDayItemState::Unlocked);
    EXPECT_EQ(stateOf(12), CalendarDayItemState::CurrentDay);
    tapButton("Day13/Face");
    EXPECT_TRUE(shows("12 March 2025")) << "a day to come is locked";

    tapButton("PreviousMonth");
    // February 2025 has 28 days, so the cell for day 29 is switched off.
    EXPECT_TRUE(shows("1 February 2025") && !isFree() && !part("Day29").activeSelf());
    tapButton("PreviousMonth");
    EXPECT_NEAR(x("Day1"), x("Weekday4"), 1);
    EXPECT_NEAR(x("Day12"), x("Weekday1"), 1);
    EXPECT_FALSE(hasButton("PreviousMonth"));
    tapButton("Day20/Face");
    EXPECT_TRUE(hasButton("PreviousMonth"));
}

TEST_F(Calendar, AChestTellsItsContentsUntilItIsReachedAndThenGivesThem) {
    openCalendar();
    EXPECT_NEAR(marker(2)->object().position().x, RectTransform::of(part("Fill")).worldCorners()[2].x, 1);
    const float money = InventoryManager::money();
    // The target of this chest, 40, is more than the 31 days of March, so a tap may show what is
    // inside but must pay nothing.
    tapMarker(2);
    EXPECT_TRUE(findObject<ChestToolTipContainer>());
    EXPECT_EQ(InventoryManager::money(), money);

    // The first reward is within reach before any day is won, so this tap opens the chest and
    // pays.
    tapMarker(0);
    ASSERT_TRUE(stepUntil([] { return shows("Wooden Chest"); }, 3));
    EXPECT_GT(InventoryManager::money(), money);
    EXPECT_TRUE(march()->GetRewardData(0)->isClaimed);
}

TEST_F(Calendar, AMonthWithoutLevelsSellsNothing) {
    openCalendar("");
    // With no level to start there is no Play button, but the popup can still be closed.
    EXPECT_TRUE(hasButton("CloseButton") && !hasButton("Play"));
}

} // namespace
} // namespace ys
