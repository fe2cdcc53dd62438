/*
 * Runs a level's finish in simulated time and checks what lies beyond the line: the numbers on
 * walls and chests, what is won there, and where a run stops. A test that needs remote keys sets
 * them first, then loads the track, and steps on from there. Expected places are written as
 * distances from finishZ. The rows stand 20 apart from 24 on, so the second wall is at 44.
 */
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_manager.h"
#include "run/player/player_controller.h"
#include "support/calendar_day.h"
#include "support/run_fixture.h"
#include "track/end_game/end_game_targets.h"
#include "track/pickups/block_money.h"

namespace ys {
namespace {

class EndGame : public RunTest {
protected:
    static constexpr float finishZ = 20;

    // The track text repeats the 20 of finishZ, so the two must change together.
    void loadFinish(const std::function<void()>& prepare = {}) {
        loadTrack(R"({"extends": "track/finish", "position": [0, 0, 20]})", prepare);
        stepSeconds(7);
    }

    /// The numbers along the middle lane; chests in brackets.
    static std::string middleLane() {
        std::string numbers;
        for (const auto& target : findObjectNamed("Rows")->children()) {
            // Side lanes are skipped by an exact comparison with x 0, so a row with chests in
            // three lanes still yields one number.
            if (target->position().x != 0) continue;
            const auto& number = target->getComponentInChildren<Text>()->text();
            numbers += target->getComponent<EndGameWall>() ? number + " " : "[" + number + "] ";
        }
        return numbers;
    }

    bool stepUntilGameOver() {
        return stepUntil([] { return GameManager::gameState() == GameState::GameOver; });
    }
};

// A lone chest shows one and a half times its row's number: the 84 of the next test becomes 126.
// As it takes two rows, its middle lies at 24 + 5 * 20 + 10. Fifteen walls and three double chests
// make 21 rows, so the platform stands at 20 + 21 * 20 = 440.
TEST_F(EndGame, SingleChestsTakeUpTwoRows) {
    loadFinish();
    EXPECT_EQ(middleLane(), "2 20 33 48 65 [126] 105 128 153 180 209 [360] 273 308 345 384 425 [702] ");
    EXPECT_FLOAT_EQ(findObject<CurrencyChestObject>()->object().position().z, finishZ + 24 + 110);
    EXPECT_FLOAT_EQ(findObjectNamed("Platform")->position().z, finishZ + 440);
}

TEST_F(EndGame, TripleChestsFillARow) {
    remote("end_game_meta_currency_triple_boolean", "true");
    loadFinish();
    EXPECT_EQ(middleLane(), "2 20 33 48 65 [84] 105 128 153 180 209 [240] 273 308 345 384 425 [468] 513 560 ");
    EXPECT_EQ(findObjects<CurrencyChestObject>().size(), 9u);
}

TEST_F(EndGame, ChestsAnIntegerLimitApartLeaveOnlyWallsAfterTheFirst) {
    // This is the greatest 32-bit int, so adding the first chest's row to it would overflow an
    // int.
    remote("end_game_meta_currency_wall_interval_integer", "2147483647");
    loadFinish();
    EXPECT_EQ(middleLane(), "2 20 33 48 65 [126] 105 128 153 180 209 240 273 308 345 384 425 468 513 ");
}

// One weapon adds a quarter, rounded up, except to the first wall's 2: 33 * 1.25 = 41.25 shows as
// 42. Three rows put the platform at 20 + 3 * 20 = 80.
TEST_F(EndGame, AWonWeaponRaisesTheNumbersAndTheRowsStopAtTheCap) {
    remote("wall_max_line_integer", "3");
    loadFinish();
    InventoryManager::upgradeEndGameWeapon();
    LevelManager::instance()->goToNextLevel();
    stepSeconds(6);
    EXPECT_EQ(middleLane(), "2 25 42 ");
    EXPECT_FLOAT_EQ(findObjectNamed("Platform")->position().z, finishZ + 80);
}

TEST_F(EndGame, TheLinePaysABrokenWallDropsItsMoneyAndAStandingOneEndsTheRun) {
    // This lifts the second wall's number out of reach, so the runner breaks the first at 24 and
    // stops just short of the second at 44.
    remote("wall_value_incremental_float", "5000");
    remote("reward_incremental_max_float", "40");
    loadFinish();
    startRun();
    runTo(finishZ + 2);
    EXPECT_EQ(GameManager::gameState(), GameState::EndGame_Default);
    EXPECT_EQ(LevelManager::instance()->level(), 1);
    EXPECT_EQ(InventoryManager::currentRun().sessionCollectedMoney, 75);
    ASSERT_TRUE(stepUntilGameOver());
    EXPECT_NEAR(runnerPosition().z, finishZ + 42, 1.5);
    EXPECT_EQ(InventoryManager::bestScoreIndex(), 1);
    EXPECT_GE(InventoryManager::currentRun().sessionCollectedMoney, 75 + 40);
}

TEST_F(EndGame, AClosedChestEndsTheRunWithoutCostingYears) {
    remote("end_game_meta_currency_wall_first_integer", "0");
    loadFinish();
    const int year = InstantData::year();
    // A chest in the first row has its middle at 24 + 10 = 34. A million health keeps it shut, so
    // the runner stops about 2 before that.
    findObject<CurrencyChestObject>()->setMaxHealth(0, 1e6f);
    startRun();
    ASSERT_TRUE(stepUntilGameOver());
    EXPECT_NEAR(runnerPosition().z, finishZ + 32, 1.5);
    EXPECT_EQ(InstantData::year(), year);
}

TEST_F(EndGame, PastAnOpenedChestTheWeaponIsWonAndItsClaimEndsTheRun) {
    remote("end_game_meta_currency_wall_first_integer", "0");
    remote("wall_initial_count_integer", "1");
    loadFinish();
    const int currency = InventoryManager::getMetaCurrency();
    startRun();
    InstantData::setFireRate(0.2f);
    ASSERT_TRUE(stepUntil([] { return InventoryManager::endgameWeaponLevel() == 1; }));
    EXPECT_EQ(InventoryManager::getMetaCurrency(), currency + 75);
    // The runner now stands near 60 and the state is unchanged: the run waits for the tap on
    // ClaimItem.
    stepSeconds(3);
    EXPECT_NEAR(runnerPosition().z, finishZ + 60, 2);
    EXPECT_EQ(GameManager::gameState(), GameState::EndGame_Default);
    tapButton("ClaimItem");
    EXPECT_TRUE(stepUntilGameOver());
}

TEST_F(EndGame, ACalendarRunThatSlipsPastItsBossEndsAtTheWallBehindHim) {
    loadTrack(R"({"extends": "track/finish", "position": [0, 0, 20]})");
    // The day brings a new player. This handle turns false once the old one is gone, and the run
    // must not be started before that.
    const Handle<PlayerController> old = player();
    const auto day = goToTestDay("boss");
    ASSERT_TRUE(stepUntil([&] { return !old; }));
    waitForMenu();
    startRun();
    holdFire();
    setRunnerX(4); // out of his lane and out of his reach
    ASSERT_TRUE(stepUntilGameOver());
    EXPECT_NEAR(runnerPosition().z, finishZ + 99, 3); // its face, 0.8 before its middle
    EXPECT_FALSE(day->isCompleted);
}

TEST_F(EndGame, PropsThatStrayOntoTheLineAreDestroyed) {
    loadTrack(
        R"({"extends": "track/finish", "position": [0, 0, 60]}, {"name": "Stray", "extends": "track/money", "position": [0, 0, 60]},
                 {"name": "Kept", "extends": "track/money", "tag": "Indestructible", "position": [3, 0, 60]})");
    step(5);
    EXPECT_FALSE(findObjectNamed("Stray"));
    EXPECT_TRUE(findObjectNamed("Kept"));
}

// Two weapons compound to 1.25 * 1.25 = 1.5625, so 20 shows as 32 and 33 as 52. Two added quarters
// would give 30 and 50, so the list tells the formulas apart.
TEST_F(EndGame, ExponentialNumbersGrowByAQuarterWithEachWeapon) {
    remote("wall_max_line_integer", "3");
    remote("wall_exponential_calculation_boolean", "true");
    loadFinish();
    for (int won = 0; won < 2; ++won) InventoryManager::upgradeEndGameWeapon();
    LevelManager::instance()->goToNextLevel();
    stepSeconds(6);
    EXPECT_EQ(middleLane(), "2 32 52 ");
}

// The section also becomes the test's name, so GoogleTest needs it to be unique and free of spaces
// and punctuation.
struct CalendarEnd {
    const char* objective;
    const char* section;
    float endsAfter; // beyond the line, for a runner who holds its fire
    bool isWon;
};

class CalendarEndGame : public EndGame, public testing::WithParamInterface<CalendarEnd> {};

TEST_P(CalendarEndGame, TheObjectiveChoosesTheSectionAndEachSectionEndsTheRun) {
    const auto [objective, section, endsAfter, isWon] = GetParam();
    loadFinish();
    const Handle<PlayerController> old = player();
    const auto day = goToTestDay(objective);
    ASSERT_TRUE(stepUntil([&] { return !old; }));
    waitForMenu();
    startRun();
    holdFire();
    setRunnerX(4);
    EXPECT_TRUE(findObjectNamed(std::string(section) + "(Clone)"));
    ASSERT_TRUE(stepUntilGameOver());
    // The kill_3 run stops at the first wall, 24 beyond the line, and is lost because the runner
    // shot nobody.
    EXPECT_NEAR(runnerPosition().z, finishZ + endsAfter, 3);
    EXPECT_EQ(day->isCompleted, isWon);
}

INSTANTIATE_TEST_SUITE_P(Sections, CalendarEndGame,
                         testing::Values(CalendarEnd{"finish", "EmptyEndGame", 0, true},
                                         CalendarEnd{"boss", "BossEndGame", 99, false},
                                         CalendarEnd{"kill_3", "DefaultEndGame", 24, false}),
                         [](const auto& info) { return info.param.section; });

} // namespace
} // namespace ys
