/*
 * Plays calendar days with chosen objectives and checks when a day ends and whether it counts as
 * completed. playDay first loads an ordinary track, then moves on to a calendar level made from
 * the given objectives and starts the run; the tests then report points directly, without needing
 * enemies or a finish line on the track.
 */
#include "engine/content/content.h"
#include "progress/calendar/calendar_data_so.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_manager.h"
#include "run/objectives/objective_check_point_center.h"
#include "run/player/player_controller.h"
#include "support/run_fixture.h"

namespace ys {
namespace {

struct Objectives : RunTest {
    // Takes the inside of a JSON array, so each objective's name must bring its own quotes.
    void playDay(const std::string& objectives) {
        loadTrack();
        Content::provide("data/levels/day", R"({"type": "LevelSO", "levelTemplateRef": "levels/test",
            "levelType": "Calendar", "objectives": [)" +
                                                objectives + "]}");
        const Handle<PlayerController> old = player();
        LevelManager::instance()->goToCalendarLevel(
            {std::make_shared<CalendarDataSO::MonthData>(), day, loadAsset<LevelSO>("levels/day")});
        // The handle turns empty once the old runner is destroyed. Without this wait the run could
        // be started on the level that is being left.
        ASSERT_TRUE(stepUntil([&] { return !old; }));
        waitForMenu();
        startRun();
    }
    static void point(PointType type) { ObjectiveCheckPointCenter::addPoint(type); }

    // Shared with the level manager, so the test can read isCompleted from the same object after
    // the day has ended.
    std::shared_ptr<CalendarDataSO::DayData> day = std::make_shared<CalendarDataSO::DayData>();
};

TEST_F(Objectives, KillsAddUpYearsDoNotAndTheLastPointEndsTheDay) {
    playDay(R"("objectives/kill_3", "objectives/year_1900")");
    EXPECT_TRUE(shows("0/3") && shows("1800/1900"));
    for (int i = 0; i < 3; ++i) point(PointType::KillEnemy);
    // The label shows the year reached, 1800 + 20 + 20 = 1840, and not a sum of the years
    // reported. The day stays open although the kills are complete.
    player().updateYear(20);
    player().updateYear(20);
    EXPECT_TRUE(shows("3/3") && shows("1840/1900"));
    EXPECT_TRUE(GameManager::isRunning());

    player().updateYear(60);
    EXPECT_EQ(GameManager::gameState(), GameState::GameOver);
    EXPECT_TRUE(ObjectiveCheckPointCenter::instance()->IsObjectiveCompleted() && day->isCompleted);
}

TEST_F(Objectives, TheFinishOfALevelWithoutEndGameFailsTheDayForGood) {
    playDay(R"("objectives/finish", "objectives/kill_all")");
    // The finish meets one objective while the other is still open, so the day is lost, and the
    // kill reported afterwards must not turn it into a win.
    point(PointType::FinishLine);
    EXPECT_EQ(GameManager::gameState(), GameState::GameOver);
    point(PointType::KillAll);
    EXPECT_FALSE(ObjectiveCheckPointCenter::instance()->IsObjectiveCompleted() || day->isCompleted);
}

TEST_F(Objectives, TwoBumpsEndTheDayOnceAndALateKillCannotWinIt) {
    playDay(R"("objectives/kill_3")");
    int endings = 0;
    // The final state alone could not tell one ending from two, so the changes to GameOver are
    // counted.
    GameManager::instance()->addListener(Events::ON_GAME_STATE_CHANGED,
                                         [&](GameState state) { endings += state == GameState::GameOver; });
    for (int bump = 0; bump < 2; ++bump) GameManager::instance()->dispatchEvent(Events::ON_HIT_OBSTACLE, {1});
    for (int kill = 0; kill < 3; ++kill) point(PointType::KillEnemy);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(ObjectiveCheckPointCenter::instance()->IsObjectiveCompleted() || day->isCompleted);
}

TEST_F(Objectives, AnOrdinaryLevelIgnoresPoints) {
    loadTrack();
    startRun();
    point(PointType::FinishLine);
    EXPECT_TRUE(GameManager::isRunning());
}

} // namespace
} // namespace ys
