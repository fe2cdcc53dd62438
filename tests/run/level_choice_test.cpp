/*
 * Feeds the game tiny generated levels and checks which one the level manager picks and when its
 * counter moves. Each test writes its levels with provideLevel through bootAt, which also boots
 * the game and sets the saved level number, then reads the name of the level that was built from
 * the static LevelGenerator::currentLevelName. Levels have to be provided before the boot, and a
 * remote order before bootAt, because the first level is chosen during that call.
 */
#include "engine/content/content.h"
#include "engine/core/random.h"
#include "progress/calendar/calendar_data_so.h"
#include "run/flow/game_manager.h"
#include "run/levels/data_so.h"
#include "run/levels/level_generator.h"
#include "run/levels/level_manager.h"
#include "services/analytics/analytics_manager.h"
#include "support/run_fixture.h"

#include <set>

namespace ys {
namespace {

/// The levels are named "1", "2", ... and the tutorial "0"; every seventh is a boss level, every ninth a bonus level.
struct LevelChoice : RunTest {
    // Returns the asset name already in quotes, so that the results can be joined straight into
    // the JSON list. The extra text lands right after the template's name and so must begin with a
    // comma when it isn't empty.
    static std::string provideLevel(int number, std::string_view type, std::string_view extra = "") {
        const std::string name = "test/" + std::to_string(number);
        Content::provide("templates/" + name,
                         fmt::format(R"({{"extends": "levels/empty", "name": "{}" {}}})", number, extra));
        Content::provide(
            "data/" + name,
            fmt::format(R"({{"type": "LevelSO", "levelType": "{}", "levelTemplateRef": "{}"}})", type, name));
        return '"' + name + '"';
    }
    // The boss test comes first, so a number divisible by both, such as 63, is a boss level. The
    // saved level is set after the boot but before the wait, so that the first level built is
    // already the one asked for.
    void bootAt(int level, int count) {
        std::vector<std::string> names;
        for (int i = 1; i <= count; ++i)
            names.push_back(provideLevel(i,
                                         i % 7 == 0   ? "Boss"
                                         : i % 9 == 0 ? "Bonus"
                                                      : "Normal",
                                         i == brokenLevel ? R"(, "NoSuchComponent": {})" : ""));
        Content::provide("data/levels/list",
                         fmt::format(R"({{"type": "LevelListSO", "tutorialLevel": {}, "levels": [{}]}})",
                                     provideLevel(0, "Normal"), fmt::join(names, ",")));
        boot();
        loadAsset<DataSO>("records/data")->level = level;
        waitForLevel();
    }
    void waitForLevel() {
        // Cleared first, or the name left by the level before would end the wait at once.
        LevelGenerator::currentLevelName.clear();
        ASSERT_TRUE(stepUntil([] { return !LevelGenerator::currentLevelName.empty(); }));
        stepSeconds(2);
    }
    static std::string played() { return LevelGenerator::currentLevelName; }
    static LevelManager& levels() { return *LevelManager::instance(); }

    int brokenLevel = 0;
};

TEST_F(LevelChoice, TheTutorialThenTheRemoteOrderThenItsShuffleForEver) {
    // Of these entries only 3, 5 and 5 survive with five levels: zero, text, blanks, negative and
    // too large numbers are dropped, while a repeated number is kept.
    remote("level_list_680_text", "3, 0,x,,-3,9999,5,5");
    bootAt(0, 5);
    EXPECT_EQ(played(), "0(Clone)");
    std::string order;
    for (int i = 0; i < 9; ++i) order += levels().nextLevel()->assetName();
    EXPECT_EQ(order.substr(0, 3), "355");
    // The shuffled round has no fixed order, so only its contents are compared; the round after it
    // must repeat it exactly.
    EXPECT_EQ(std::multiset(order.begin() + 3, order.begin() + 6), (std::multiset{'3', '5', '5'}));
    EXPECT_EQ(order.substr(3, 3), order.substr(6));
    EXPECT_EQ(levels().stageLevel(), 4);
}

TEST_F(LevelChoice, AnOlderSaveFindsItsPlaceInTheDefaultOrderWhenTheRemoteOneIsUseless) {
    remote("level_list_680_text", "nothing");
    bootAt(3, 5);
    EXPECT_EQ(played(), "3(Clone)");
    EXPECT_EQ(levels().stageLevel(), 3);
}

TEST_F(LevelChoice, TheContinuationSkipsTheFirstLevelsAndSpacesBossesAndBonuses) {
    bootAt(0, 60);
    const auto all = loadAsset<LevelListSO>("levels/list")->levels;
    // The shuffle must leave the shared random sequence untouched: the value drawn after it has to
    // equal the one drawn from the saved state.
    const auto before = Random::state();
    const auto order = shuffledContinuation(all, 10);
    const float next = Random::value();
    Random::setState(before);
    EXPECT_EQ(Random::value(), next);

    EXPECT_EQ(order, shuffledContinuation(all, 10));
    // Continuing from level 10 means from index 9, so levels 1 to 9 never come back.
    EXPECT_EQ(std::set<LevelSO*>(order.begin(), order.end()), std::set<LevelSO*>(all.begin() + 9, all.end()));
    EXPECT_EQ(order[4]->levelType, LevelType::Boss);
    EXPECT_EQ(order[9]->levelType, LevelType::Bonus);
    EXPECT_EQ(order[14]->levelType, LevelType::Boss);
}

TEST_F(LevelChoice, APreloadServesOnlyItsOwnLevelAndACalendarLevelLeavesTheCounterAlone) {
    bootAt(1, 3);
    GameManager::setGameState(GameState::EndGame_Default);
    EXPECT_EQ(levels().level(), 2);
    // Level 2 is due now, so anything preloaded in these frames would be the wrong level for the
    // calendar day that follows.
    step(2);

    provideLevel(99, "Calendar");
    CalendarLevelData day;
    day.monthData = std::make_shared<CalendarDataSO::MonthData>();
    day.dayData = std::make_shared<CalendarDataSO::DayData>();
    day.levelSO = loadAsset<LevelSO>("test/99");
    levels().goToCalendarLevel(day);
    waitForLevel();
    EXPECT_EQ(played(), "99(Clone)");
    GameManager::setGameState(GameState::EndGame_Default);
    EXPECT_EQ(AnalyticsManager::getLevel(), 2) << "the counter has not advanced";

    levels().goToNextLevel();
    waitForLevel();
    EXPECT_EQ(played(), "2(Clone)");
}

TEST_F(LevelChoice, ALevelThatCannotBeMadeIsReportedAndAnotherIsPlayed) {
    // Has to be set before bootAt, which writes the faulty component into the template of that
    // level.
    brokenLevel = 1;
    bootAt(1, 2);
    expectError("NoSuchComponent");
    waitForMenu();
    EXPECT_EQ(played(), "0(Clone)");
}

} // namespace
} // namespace ys
