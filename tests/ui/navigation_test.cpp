/*
 * Follows the navigation bar at the foot of the screen: which page is open, when the bar and its
 * pages give way, and how the tabs and toasts lead from the run to the settlement and back. Tabs
 * are pressed by tapping or by calling their click handler, and game events are sent through the
 * bar itself. The tests then read the current tab, the active pages and the current scene once the
 * slides or loads are over.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scenes.h"
#include "framework/events/events.h"
#include "framework/loading/scene_manager.h"
#include "meta/flow/meta_game_state.h"
#include "progress/inventory/inventory_manager.h"
#include "run/flow/game_manager.h"
#include "run/levels/data_so.h"
#include "support/run_fixture.h"
#include "support/screen_layout.h"
#include "ui/navigation/footer_nav_menu.h"
#include "ui/toasts/ui_new_era_toast.h"

namespace ys {
namespace {

using enum NavigationMenuType;

struct FooterTest : RunTest {
    // Looked up anew at each call, because a change of scene brings another bar and an old
    // reference would dangle.
    static FooterNavMenu& footer() { return *findObject<FooterNavMenu>(); }
    static bool isOn(std::string_view name) { return footer().object().parent()->findDescendant(name)->activeSelf(); }
    void open(const std::string& tab) {
        tapButton("Bar/" + tab);
        stepSeconds(0.3f);
    }
    bool arrivesIn(std::string_view scene) {
        return stepUntil([&] {
            // The name alone isn't enough, as a load may still be going on when it already
            // matches.
            return SceneManager::instance()->CurrentScene() == scene && !SceneManager::instance()->isLoading();
        });
    }
};

TEST_F(FooterTest, PagesReplaceEachOtherAndTheRunHidesTheBar) {
    loadTrack();
    InventoryManager::addNavMenuNotifyTo(Leaderboard);
    const auto badge = footer().GetTabByType(Leaderboard)->object().findDescendant("Badge");
    EXPECT_TRUE(badge->activeSelf());

    // Each selection finishes the slide before it.
    for (const auto tab : {Shop, Backpack, Leaderboard}) footer().GetTabByType(tab)->OnButtonClicked();
    // The three selections came without a frame in between. The shop's slide out was finished by
    // the last of them, while the backpack is still leaving and is checked after the wait.
    EXPECT_FALSE(isOn("ShopPage"));
    stepSeconds(0.3f);
    EXPECT_FALSE(isOn("BackpackPage"));
    EXPECT_TRUE(isOn("LeaderboardPage"));
    EXPECT_FALSE(isOn("Popups"));
    EXPECT_FALSE(badge->activeSelf());
    // A tap on the open page must not fall through and start the run.
    tap({540, 190});
    EXPECT_FALSE(GameManager::isRunning());

    open("Home");
    EXPECT_TRUE(isOn("Popups"));
    startRun();
    EXPECT_FALSE(hasButton("Bar/Home"));
}

// Without the bar, a page that stayed open would hide the end of the run, or of a battle, and offer no way out.
TEST_F(FooterTest, APageGivesWayWhenItsBarHides) {
    remote("meta_availability_boolean", "true");
    loadTrack();
    footer().GetTabByType(Backpack)->OnButtonClicked();
    tap({60, 900}); // beside the page, while it slides in
    EXPECT_FALSE(GameManager::isRunning());
    stepSeconds(0.3f);
    // The state is set directly, as a tap can't start the run while a page is open.
    GameManager::setGameState(GameState::GamePlay);
    stepSeconds(0.3f);
    EXPECT_EQ(footer().currentMenuItem()->menuType(), Home);
    EXPECT_FALSE(isOn("BackpackPage"));
    EXPECT_TRUE(isOn("Popups"));

    loadTrack();
    // Level 4 is where the settlement opens, so from here the tab changes the scene instead of
    // explaining the lock.
    loadAsset<DataSO>("records/data")->level = 4;
    open("Meta");
    ASSERT_TRUE(arrivesIn("MetaScene"));
    open("Shop");
    footer().dispatchEvent(Events::ON_META_GAME_STATE_CHANGED, MetaGameState::SearchingOpponent);
    stepSeconds(0.3f);
    // In the settlement the tab to fall back on is its own, not Home as in the run.
    EXPECT_EQ(footer().currentMenuItem()->menuType(), Meta);
    EXPECT_FALSE(isOn("ShopPage"));
}

TEST_F(FooterTest, TheSettlementIsExplainedWhileLockedAndVisitedOnceOpen) {
    remote("meta_availability_boolean", "true");
    loadTrack();
    open("Meta");
    // A locked tab still opens its page, which gives the condition and a button that leads back to
    // Home.
    EXPECT_TRUE(shows("Reach level 4 to unlock."));
    tapButton("GoBack");
    stepSeconds(0.3f);
    EXPECT_EQ(footer().currentMenuItem()->menuType(), Home);

    loadAsset<DataSO>("records/data")->level = 4;
    open("Meta");
    ASSERT_TRUE(arrivesIn("MetaScene"));
    // Home comes last because it leaves the settlement; the tabs before it are expected to stay in
    // the scene.
    for (const char* tab : {"Backpack", "Shop", "Leaderboard", "Meta", "Home"}) open(tab);
    ASSERT_TRUE(arrivesIn("GameScene"));
}

// The money stays where it is while a page slides in beneath it (the backpack's own test says the same of it).
TEST_F(FooterTest, TheShopAndTheLeaguesSlideInClearOfTheTopBar) {
    loadTrack();
    const auto money = findObjectNamed("MoneyBox");
    for (const char* tab : {"Shop", "Leaderboard"}) {
        tapButton(std::string("Bar/") + tab);
        std::vector<ScreenBox> topBar = boxesOnScreen("TopBar");
        // The money box isn't part of the top bar's object, so its rectangle is added by hand.
        topBar.push_back({money->path(), RectTransform::of(*money).worldRect()});
        std::vector<std::string> overlaps;
        // The first look is taken before any step, so the starting position counts too. Overlaps
        // are collected over 15 frames, and a failure lists them all instead of stopping at the
        // first.
        for (int frame = 0; frame < 15; ++frame, step())
            for (std::string& overlap : overlapsBetween(boxesOnScreen(std::string(tab) + "Page"), topBar))
                overlaps.push_back(fmt::format("frame {}: {}", frame, overlap));
        EXPECT_EQ(overlaps, std::vector<std::string>{}) << tab;
    }
}

TEST_F(FooterTest, ASettlementThatIsSwitchedOffHasADeadTab) {
    loadTrack();
    open("Meta");
    // The remote switch isn't set in this test, so the tab is locked and pressing it leaves Home
    // selected.
    EXPECT_EQ(footer().GetTabByType(Meta)->State(), NavigationMenuState::Locked);
    EXPECT_EQ(footer().currentMenuItem()->menuType(), Home);
    EXPECT_FALSE(shows("Opens at level"));
}

TEST_F(FooterTest, TheFullRevolverToastLeadsToTheSettlement) {
    remote("meta_availability_boolean", "true");
    loadTrack();
    loadAsset<DataSO>("records/data")->level = 4;
    // Sending the event stands in for filling the revolver. The half second lets the banner come
    // to where it can be tapped.
    footer().dispatchEvent(Events::ON_MAGAZINE_SLOT_FULLED_TOAST);
    stepSeconds(0.5f);
    tapButton("FullMagazineToast/Banner");
    EXPECT_TRUE(arrivesIn("MetaScene"));
}

TEST_F(FooterTest, TheNewEraToastLeadsToTheEquipment) {
    loadTrack();
    // The toast isn't on display, so inactive objects are searched too. It travels with the event,
    // as if it had been clicked.
    const auto toast = footer().object().parent()->getComponentInChildren<UINewEraToast>(Search::All);
    footer().dispatchEvent(Events::ON_TOAST_CLICK, toast);
    stepSeconds(0.3f);
    EXPECT_TRUE(shows("Pets"));
}

} // namespace
} // namespace ys
