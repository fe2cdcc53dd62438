/*
 * Works the developer panels by taps, typed text and touches in a running game, then checks what
 * they change: progress and settlement records, the clock, the level and the log. The fixture
 * turns the remote switch on in its constructor; a test then loads a track, opens the panel by
 * event or by holding three fingers, and taps buttons by object name. Jumps and resets reload the
 * scene and replace the game manager, so a test waits for that and opens the panel again before
 * its next tap.
 */
#include "devtools/admin_panel.h"
#include "devtools/charts/chart.h"
#include "driver/bot/bot.h"
#include "driver/bot/level_jump.h"
#include "engine/canvas/input_field.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/text/text.h"
#include "framework/loading/scene_manager.h"
#include "platform/clipboard.h"
#include "platform/device_clock.h"
#include "platform/preferences.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/backpack_so.h"
#include "progress/records/inventory_so.h"
#include "progress/settlement/meta_so.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_manager.h"
#include "run/levels/data_so.h"
#include "run/levels/level_manager.h"
#include "support/run_fixture.h"

#include <algorithm>

namespace ys {
namespace {

class AdminPanelTest : public RunTest {
protected:
    AdminPanelTest() { remote("admin_panel_boolean", "true"); }

    void open() {
        EventBus::dispatch(GameManager::instance(), Events::OPEN_ADMIN_PANEL);
        step();
    }
    void loadAndOpen() {
        loadTrack();
        open();
    }
    // Emptying, tapping and feeding the text happen in this order, and the step lets the input be
    // handled. Without the first part, a 21 would join the -3 typed before it.
    void type(std::string_view input, std::string_view text) {
        findObjectNamed(input)->getComponent<InputField>()->setText("");
        tapButton(input);
        InputFeed::text(text);
        step();
    }
    /// One finger at each share of the screen's height.
    void hold(const std::vector<float>& heights, int frames) {
        // Heights count from the bottom, so 0.9 is near the upper edge.
        for (int i = 0; i < int(heights.size()); ++i) InputFeed::touchDown(i, {20, heights[i] * Screen::size().y});
        step(frames);
        // The fingers are lifted before returning, so that two calls in a row are two gestures and
        // not one long one.
        InputFeed::cancelAll();
        step(2);
    }
    void waitForReload() {
        // The handle turns false once the old manager is destroyed. Call this before that happens:
        // a handle taken later would refer to the new manager, and the wait would fail. Loading is
        // checked too, as the old manager can be gone before the new scene is ready.
        const auto old = GameManager::instance();
        ASSERT_TRUE(stepUntil([&] { return !old && !SceneManager::instance()->isLoading(); }));
    }
    // Pets and ultimates are counted together, so a test learns that more are on offer but not of
    // which kind.
    static int offeredRows() {
        const BackpackSO& backpack = InventoryManager::backpackSo();
        return int(std::ranges::count_if(backpack.petSaveDatas, &PetSaveData::offerEnabled) +
                   std::ranges::count_if(backpack.ultimateSaveDatas, &UltimateSaveData::offerEnabled));
    }
    // Looks the record up at each call, so that no test holds a reference to it across a reload.
    static InventorySO& inventory() { return *loadAsset<InventorySO>("records/inventory"); }
};

TEST_F(AdminPanelTest, NothingExistsWhileTheSwitchIsOff) {
    // Replaces the value from the fixture's constructor, before the track loads.
    remote("admin_panel_boolean", "false");
    loadAndOpen();
    // The event in open() has been tried by now; this hold, longer than the 60 frames that suffice
    // elsewhere, tries the gesture as well.
    hold({0.9f, 0.8f, 0.7f}, 70);
    EXPECT_FALSE(findObject<AdminPanel>(Search::All));
    EXPECT_FALSE(AdminPanel::switches().isActive || GameManager::isPause || hasButton("ResetSave"));
}

TEST_F(AdminPanelTest, OnlyThreeFingersInTheUpperHalfOpenThePanels) {
    loadTrack();
    // The third finger, at 0.4, lies below the middle; the next hold has one finger too many.
    hold({0.9f, 0.8f, 0.4f}, 2);
    hold({0.9f, 0.8f, 0.7f, 0.6f}, 2);
    EXPECT_FALSE(hasButton("GoLevel"));
    // Two holds of 40 frames do not add up to the single one of 60 that brings up ResetSave
    // further down.
    hold({0.9f, 0.8f, 0.7f}, 40);
    hold({0.9f, 0.8f, 0.7f}, 40);
    EXPECT_TRUE(hasButton("GoLevel"));
    EXPECT_FALSE(GameManager::isPause || hasButton("ResetSave"));

    hold({0.9f, 0.8f, 0.7f}, 60);
    // The track starts at level 0, and going back ten stays there: one step on then shows 1 and
    // not -9.
    tapButton("Back10");
    tapButton("On1");
    EXPECT_TRUE(shows("Level: 1"));
    tapButton("SkipAds");
    EXPECT_TRUE(loadAsset<DataSO>("records/data")->disableAds);
    // Taken before the tap, so that it can show that the old manager was destroyed.
    const auto old = GameManager::instance();
    tapButton("ResetSave");
    waitForMenu();
    EXPECT_FALSE(old);
    EXPECT_EQ(InventoryManager::level(), 0);
}

TEST_F(AdminPanelTest, JumpsWithTheLevelsProgressAndRefusesBadInput) {
    loadAndOpen();
    tapButton("Requirements");
    // Nothing has been typed yet.
    tapButton("GoLevel");
    expectError("Not a whole number");
    type("LevelInput", "-3");
    tapButton("GoLevel");
    expectError("There is no level -3");
    EXPECT_FALSE(SceneManager::instance()->isLoading());
    EXPECT_EQ(logged("LevelCompleted"), 0) << "a refused jump reports no level as completed";

    type("LevelInput", "21");
    // The jump has to reload the scene even while the game is stopped.
    tapButton("PlayPause");
    tapButton("GoLevel");
    waitForReload();
    EXPECT_EQ(InventoryManager::level(), 21);
    const auto progress = [] {
        const InventorySO& saved = inventory();
        return std::array{saved.gloveLevel, saved.magazineLevel, saved.upgradeIncomeLevel, saved.permanentYear};
    };
    EXPECT_EQ(progress(), (std::array{5, 2, 9, 40}));

    open();
    type("LevelInput", "0");
    tapButton("GoLevel");
    // Jumping back lowers the progress too, with 1 as the lowest income level. No reload is
    // awaited, so the record must have changed by the time the tap returns.
    EXPECT_EQ(progress(), (std::array{0, 0, 1, 0}));
}

TEST_F(AdminPanelTest, NextAdvancesOnceAndResetStartsOver) {
    loadAndOpen();
    tapButton("GoNext");
    waitForReload();
    EXPECT_EQ(InventoryManager::level(), 1);
    // After the end of a run the button must still add just one level, from 1 to 2.
    GameManager::setGameState(GameState::EndGame_Default);
    open();
    tapButton("GoNext");
    waitForReload();
    EXPECT_EQ(InventoryManager::level(), 2);

    // An extra preference outside the inventory record; the reset has to clear both places.
    Preferences::setInt("marker", 1);
    InventoryManager::addLeaderboardScore(500);
    InventoryManager::addMoney(500);
    open();
    tapButton("ResetData");
    waitForReload();
    EXPECT_EQ(InventoryManager::level(), 0);
    EXPECT_FALSE(Preferences::hasKey("marker"));
    EXPECT_EQ(inventory().leaderboardScore, 0);
    EXPECT_EQ(inventory().money, 0);
}

TEST_F(AdminPanelTest, JumpLeavesTheCalendarLevel) {
    boot();
    waitForMenu();
    Bot bot(game(), PlayStyle::good);
    jumpToDay(bot, 3);
    open();
    // Tapped before the jump while its label is read after it, so this switch has to outlast the
    // reload.
    tapButton("ShowStage");
    type("LevelInput", "40");
    tapButton("GoLevel");
    waitForReload();
    EXPECT_FALSE(LevelManager::isCalendarLevel());
    EXPECT_TRUE(shows("SO: composed_40"));
}

TEST_F(AdminPanelTest, StepLetsOneFramePass) {
    loadAndOpen();
    tapButton("PlayPause");
    const float stopped = Time::now();
    tapButton("Step");
    step(10);
    // Ten frames were stepped, yet the clock may move by a single one of 1/60 second.
    EXPECT_NEAR(Time::now() - stopped, 1 / 60.f, 1e-4f);
    // The name on the button is not the rate it sets: the tap leaves a target of 30.
    tapButton("60 FPS");
    EXPECT_EQ(Engine::current().targetFrameRate, 30);
}

TEST_F(AdminPanelTest, EditsProgress) {
    loadAndOpen();
    const float money = InventoryManager::money();
    type("MoneyInput", "750");
    tapButton("AddMoney");
    EXPECT_EQ(InventoryManager::money(), money + 750);
    const int score = InstantData::leaderboardScore();
    tapButton("Score1000");
    EXPECT_EQ(InstantData::leaderboardScore(), score + 1000);
    tapButton("Gloves");
    tapButton("Option(Clone)");
    EXPECT_GT(InventoryManager::gloveLevel(), 0);

    const int offered = offeredRows();
    tapButton("Years10");
    tapButton("Permanent50");
    EXPECT_EQ(InstantData::year(), 1860);
    // Years10 does not touch the permanent year, which would otherwise be 60.
    EXPECT_EQ(inventory().permanentYear, 50);
    EXPECT_GT(offeredRows(), offered);

    const auto ultimate = InventoryManager::backpackSo().GetOrCreateUltimateSaveDataById("nuke");
    // Any value but 0 will do; without it the check after the tap could pass with no reset.
    ultimate->lastUseTime = 5;
    tapButton("ResetCooldown");
    EXPECT_EQ(ultimate->lastUseTime, 0);
    tapButton("CopySave");
    EXPECT_NE(Clipboard::text().find("\"permanentYear\": 50"), std::string::npos);
    tapButton("NoAds");
    EXPECT_TRUE(AdminPanel::switches().disableAds);

    boot(); // again in this process, as the tools do
    waitForMenu();
    EXPECT_FALSE(AdminPanel::switches().disableAds) << "the switches last for the launch";
}

TEST_F(AdminPanelTest, EditsTheSettlementRecord) {
    loadAndOpen();
    MetaSO& meta = *loadAsset<MetaSO>("records/meta");
    // The label drops whole days: 26.5 hours less 24 leaves 02:30:00.
    meta.lastPlayTimestamp = (DeviceClock::now() - TimeSpan::fromHours(26.5)).ticks;
    tapButton("Settlement");
    EXPECT_TRUE(shows("02:30:00 ago"));
    // Five taps each way run past both limits, so the count must stop at 3 and then at 0.
    for (int i = 0; i < 5; ++i) tapButton("AddShield");
    EXPECT_EQ(meta.currentShieldCount, 3);
    for (int i = 0; i < 5; ++i) tapButton("RemoveShield");
    EXPECT_EQ(meta.currentShieldCount, 0);
    // The second text is no number, so the 420 applied before must stay in the record and on
    // screen.
    for (const char* text : {"420", "-"}) {
        type("CurrencyInput", text);
        tapButton("ApplyCurrency");
        EXPECT_TRUE(shows("420"));
        EXPECT_EQ(meta.Currency(), 420);
    }
    tapButton("AddRocket");
    tapButton("FillMagazine");
    // The six include the rocket added before the filling.
    EXPECT_EQ(meta.magazineSaveDatas.size(), 6u);

    // Gives ClearSettlements something to remove.
    meta.settlementSaveDatas.add({})->buildingAreas.add({BuildingAreaState::Finished, 500});
    tapButton("FailedAttack");
    tapButton("SuccessAttack");
    ASSERT_EQ(meta.receivedAttackSaveDatas.size(), 2u);
    for (const char* button : {"ClearMagazine", "ClearAttacks", "ClearSettlements"}) tapButton(button);
    EXPECT_TRUE(meta.magazineSaveDatas.empty() && meta.receivedAttackSaveDatas.empty() &&
                meta.settlementSaveDatas.empty());
    // The path picks one of several buttons with the same name.
    tapButton("MetaPanel/Panel/CloseButton");
    EXPECT_TRUE(hasButton("GoLevel"));
}

TEST_F(AdminPanelTest, ConsolePausesAndFilters) {
    loadAndOpen();
    // The tag must appear as written and not be taken for a line break.
    Log::warning("mind <br> the gap");
    tapButton("OpenConsole");
    step(2);
    EXPECT_TRUE(GameManager::isPause);
    EXPECT_TRUE(shows("mind <br> the gap"));
    tapButton("Warnings");
    EXPECT_FALSE(shows("the gap"));
    tapButton("Log/Panel/CloseButton");
    EXPECT_FALSE(GameManager::isPause);
}

TEST_F(AdminPanelTest, ChartsFollowTheBalanceAndTheRun) {
    loadAndOpen();
    tapButton("ShowFireRate");
    tapButton("Admin/Panel/CloseButton");
    startRun();
    const auto chart = findObject<Chart>();
    // Series are addressed by their order among the children, so inserting one shifts the indexes
    // below.
    const auto series = chart->getComponentsInChildren<ChartSeries>();
    EXPECT_EQ(chart->xAxis.max, 999);
    EXPECT_EQ(chart->yAxis.ticks, 8);
    ASSERT_EQ(series[1]->points.size(), 21u);
    EXPECT_EQ(series[1]->points.back(), Vec2(999, 16));
    InventoryManager::addAdditionalFireRate(150);
    // No frame is stepped after the change, so the chart has to follow within the call that adds
    // the fire rate.
    EXPECT_EQ(series[3]->points.at(0).x, InstantData::collectedFireRate());
    EXPECT_GT(series[2]->points.at(0).y, series[3]->points.at(0).y);

    const Vec3 point = chart->object().toWorld(Vec3(chart->positionOf(series[1]->points[10]), 0));
    // The subtraction turns the vertical axis over, because the chart point and the tap measure
    // height from opposite edges.
    tap({point.x, Screen::size().y - point.y});
    EXPECT_EQ(logged("onPointClick"), 1);
    EXPECT_EQ(logged("onPointHover"), 1);

    tapButton("Source");
    step();
    // The chart is looked up again, since the tap may have put another in place of the one held
    // above.
    EXPECT_EQ(findObject<Chart>()->xAxis.max, 30);
    EXPECT_EQ(findObject<Chart>()->getComponentsInChildren<ChartSeries>().size(), 2u);
}

TEST_F(AdminPanelTest, TestDoorShowsTheFireRate) {
    loadTrack(R"({"extends": "devtools/fire_rate_door", "position": [0, 0, 70]})");
    startRun();
    const auto door = findObjectNamed("FireRateDoor");
    const auto rate = [&] { return parseFloat(door->getComponentInChildren<Text>()->text()); };
    // The text does not parse as a number until the door has a rate to show.
    ASSERT_TRUE(stepUntil([&] { return rate().has_value(); }));
    // The expected rate is 1 / fireRate(), and the measured one may fall a tenth short: for 0.5
    // that means at least 1.8 instead of 2.
    EXPECT_GE(*rate(), 0.9f / InstantData::fireRate());
}

} // namespace
} // namespace ys
