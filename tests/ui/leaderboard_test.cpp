/*
 * Plays the league views from end to end: the climb after a run, the promotion, the leaderboard
 * page and its scrolling, and the same page in the settlement. The tests add score to the
 * inventory, let the table update, and then follow the popups as they open and close by
 * themselves. Much of the timing is a chain in which one popup must be gone before the next is
 * expected, so the waits build on each other.
 */
#include "engine/canvas/scroll_view.h"
#include "engine/text/text.h"
#include "popups/base/popup_manager.h"
#include "popups/league/league_popups.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/leaderboard/leaderboard_manager.h"
#include "run/flow/game_manager.h"
#include "support/meta_fixture.h"
#include "ui/leaderboard/league_effects.h"
#include "ui/leaderboard/nav_leaderboard_content.h"
#include "ui/leaderboard/ui_leaderboard_item.h"
#include "ui/navigation/navigation_menu_type.h"

namespace ys {
namespace {

class LeagueViewTest : public RunTest {
protected:
    /// Ends a run that has scored this much.
    void finishRunWith(int score) {
        loadTrack();
        stepSeconds(1.1f);
        startRun();
        InventoryManager::addLeaderboardScore(score);
        // The table takes in the score before the game-over state brings up the popup that shows
        // the climb.
        InventoryManager::updateTheLeaderboard();
        GameManager::setGameState(GameState::GameOver);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(stepUntil([] { return isShown(PopupType::ActiveLeaderboard); }));
    }

    static bool isShown(PopupType type) { return PopupManager::GetPopup(type)->isShown(); }

    static Handle<SceneObject> climbPart(std::string_view name) {
        return PopupManager::GetPopup(PopupType::ActiveLeaderboard)->object().findDescendant(name);
    }

    // The row that flies is a separate object from the gap kept free for it in the table, so
    // landing means that both rectangles agree within a small tolerance.
    static void expectRowInGap() {
        const Rect gap = RectTransform::of(*climbPart("Gap")).worldRect();
        const Rect row = RectTransform::of(*climbPart("FlyingRow")).worldRect();
        EXPECT_NEAR(row.y, gap.y, 2);
        EXPECT_NEAR(row.height, gap.height, 1);
    }

    Handle<SceneObject> openPage() {
        // The page is inactive until its tab is pressed, so it is searched for among inactive
        // objects too.
        const auto page = findObject<NavLeaderboardContent>(Search::All);
        tapButton("Bar/Leaderboard");
        step(20);
        return page->object();
    }
};

class LeagueClimbTest : public LeagueViewTest, public testing::WithParamInterface<int> {};

TEST_P(LeagueClimbTest, LandsInItsNewRankAndLetsTheChainGoOn) {
    finishRunWith(GetParam());
    stepSeconds(2.6f);
    expectRowInGap();
    const int rank = LeaderboardManager::instance()->CurrentRank;
    EXPECT_EQ(InventoryManager::lastShownRank(), rank);
    // Ranks count from zero, so rank 3 reads "4.". The first three places are left out of this
    // check.
    if (rank >= 3) {
        EXPECT_EQ(climbPart("FlyingRow")->findDescendant("Rank")->getComponent<Text>()->text(),
                  std::to_string(rank + 1) + ".");
    }
    // About 4.2 seconds after the popup opened, it must have closed by itself and made way for the
    // end of the level.
    stepSeconds(1.6f);
    EXPECT_FALSE(isShown(PopupType::ActiveLeaderboard));
    EXPECT_TRUE(isShown(PopupType::LevelComplete));
}

// Near the table's end, in its middle, and on either side of the first rank that can be centred.
INSTANTIATE_TEST_SUITE_P(Scores, LeagueClimbTest, testing::Values(14, 90, 185, 189, 195));

TEST_F(LeagueViewTest, PromotionHandsOverToTheLeagues) {
    finishRunWith(700);
    stepSeconds(2.6f);
    expectRowInGap();
    // The promotion is used up by the climb, before the leagues popup opens, so it can't be
    // announced twice.
    EXPECT_FALSE(InventoryManager::hasLeagueUp());
    stepSeconds(1.1f);
    EXPECT_TRUE(isShown(PopupType::LeagueStats));
    stepSeconds(4);
    const auto leagues = findObjects<LeagueStatsItem>();
    // The projection reads the state of each row, so this counts the leagues marked active.
    EXPECT_EQ(std::ranges::count(leagues, DefaultButtonState::Active, [](const auto& row) { return row->State(); }), 3);
    EXPECT_FALSE(isShown(PopupType::ActiveLeaderboard));
    EXPECT_TRUE(stepUntil([] { return !isShown(PopupType::LeagueStats); }, 4));
    EXPECT_TRUE(isShown(PopupType::LevelComplete));
}

TEST_F(LeagueViewTest, LeaguesWaitForTheBackButtonWithoutAutoHide) {
    loadTrack();
    const auto popup = LeagueStatsPopup::RequestPopup(false, false);
    // Long enough to show that the popup doesn't leave by itself: the close button must still be
    // there to tap.
    stepSeconds(6);
    tapButton("LeagueStats/Container/CloseButton");
    EXPECT_FALSE(popup->isShown());
}

TEST_F(LeagueViewTest, PageFollowsTheTableAndPinsThePlayersRow) {
    loadTrack();
    InventoryManager::addLeaderboardScore(1000);
    const auto page = openPage();
    EXPECT_TRUE(isShown(PopupType::LeagueStats)); // the tab's badge
    ASSERT_TRUE(stepUntil([] { return !isShown(PopupType::LeagueStats); }));

    const auto list = page->findDescendant("Table");
    const auto sticky = page->findDescendant("MyRow");
    EXPECT_EQ(list->getComponentsInChildren<UILeaderboardItem>().size(), 101u);
    EXPECT_TRUE(sticky->activeSelf());
    // Halfway down the list the player's own row is in view, so the pinned copy has to go.
    list->getComponent<ScrollView>()->setVerticalNormalizedPosition(0.5f);
    step(2);
    EXPECT_FALSE(sticky->activeSelf());
    tapButton("Leagues");
    stepSeconds(1);
    EXPECT_TRUE(shows("Gold League"));

    tapButton("Bar/Home");
    // Takes the score back to zero. The reopened page keeps its list and removes the surplus rows:
    // 101 - 41 = 60.
    InventoryManager::addLeaderboardScore(-1000);
    openPage();
    EXPECT_EQ(logged("Leaderboard deleted list item count: 41"), 1);
    EXPECT_EQ(list->getComponentsInChildren<UILeaderboardItem>().size(), 60u);
}

/// Drawn every frame, at the window's first size.
class LeagueScrollTest : public LeagueViewTest {
protected:
    // GoogleTest runs the constructor before SetUp, so the option is in place when the fixture
    // starts up.
    LeagueScrollTest() { options.render = true; }
};

// Its frame time is measured by yearshot-bench: a timed test would fail on a busy machine.
TEST_F(LeagueScrollTest, AHundredRowsScrollWithinTheDrawingBudget) {
    loadTrack();
    InventoryManager::addLeaderboardScore(1000);
    const auto page = openPage();
    ASSERT_TRUE(stepUntil([] { return !isShown(PopupType::LeagueStats); }));
    const auto list = page->findDescendant("Table")->getComponent<ScrollView>();
    ASSERT_EQ(list->object().getComponentsInChildren<UILeaderboardItem>().size(), 101u);

    // Throws away what was counted during loading, so that the later call covers the scrolling.
    game().takeStats();
    // Drags up, down and up again. Each must really move the list, or the budget would be measured
    // on a still picture.
    for (const float to : {300.f, 1500.f, 300.f}) {
        const float before = list->verticalNormalizedPosition();
        drag({540, 900}, {540, to}, 20);
        stepSeconds(0.5f);
        EXPECT_NE(list->verticalNormalizedPosition(), before);
    }
    const auto stats = game().takeStats();
    EXPECT_LE(stats.drawCalls, 150);
    EXPECT_LE(stats.triangles, 25'000);
}

using SettlementLeagueTest = MetaTest;

TEST_F(SettlementLeagueTest, PageHasTheTableOfTheSavedScore) {
    loadTrack();
    // The score is added and the table updated before the change of scene, so the page in the
    // settlement has to work from what was kept.
    InventoryManager::addLeaderboardScore(700);
    InventoryManager::updateTheLeaderboard();
    enterSettlement();
    tapButton("Bar/Leaderboard");
    stepSeconds(2.2f);
    EXPECT_TRUE(shows("LEAGUE UP!"));
    // The promotion notice has to give way by now, leaving the page with its league and score.
    stepSeconds(6);
    EXPECT_TRUE(shows("Silver League"));
    EXPECT_TRUE(shows("700"));
}

} // namespace
} // namespace ys
