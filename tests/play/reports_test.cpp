/*
 * Plays levels with the bot and compares the records in the publisher's outbox with the levels
 * played. It also checks that a daily level brings its own year and glove without touching the
 * campaign's level. The bot drives the game, and the results are read from the outbox or from
 * static inventory and level state.
 */
#include "driver/bot/bot.h"
#include "driver/bot/level_jump.h"
#include "popups/calendar/calendar_popup.h"
#include "progress/definitions/glove_so.h"
#include "progress/inventory/inventory_manager.h"
#include "run/levels/level_manager.h"
#include "support/game_fixture.h"

namespace ys {
namespace {

/// What a played game tells the publisher.
class PlayedGame : public GameTest {
protected:
    // Runs before any boot, so the outcome is in place when the first ad is asked for.
    PlayedGame() { setting("adOutcome", "finish"); }

    /// The levels at which records of that type were sent.
    std::vector<int> levelsOf(std::string_view type) const {
        // Duplicates are kept, so a level that was reported twice fails the comparison.
        std::vector<int> levels;
        for (const std::string& line : outbox("publisher")) {
            const Document record = Document::parse(line, "record");
            if (record.root()["type"].asText() == type) levels.push_back(record.root()["level"].asInt());
        }
        return levels;
    }
};

TEST_F(PlayedGame, ReportsEachLevelOnceAndShowsAdsFromTheThird) {
    remote("interstitial_timer_float", "1");
    boot();
    Bot bot(game(), PlayStyle::good);
    for (int level = 0; level < 4; ++level) bot.playLevel();

    // Four levels are played, 0 to 3, and the start of level 4 is on record by the time the last
    // playLevel returns.
    EXPECT_EQ(levelsOf("level_started"), (std::vector{0, 1, 2, 3, 4}));
    EXPECT_EQ(levelsOf("level_end_started"), (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(levelsOf("level_completed"), (std::vector{0, 1, 2, 3}));
    // Levels count from 0, so the third one is 2.
    EXPECT_EQ(levelsOf("INT_LevelComplete_Started"), (std::vector{2, 3}));
}

TEST_F(PlayedGame, ADailyLevelLendsItsYearAndGloveAndCountsNoLevel) {
    boot();
    Bot bot(game(), PlayStyle::good);
    jumpToLevel(bot, 7);
    jumpToDay(bot, 4);
    EXPECT_EQ(InventoryManager::getCurrentYear(), 1950);
    EXPECT_EQ(InventoryManager::getCurrentGlove()->level, 2);
    EXPECT_EQ(InventoryManager::gloveLevel(), 0);

    bot.playRun();
    // Gives a wrong level_completed record time to be sent before the outbox is read.
    stepSeconds(3);
    EXPECT_EQ(InventoryManager::level(), 7);
    EXPECT_TRUE(levelsOf("level_completed").empty());
}

TEST_F(PlayedGame, ADailyLevelIsLeftBehindWhenTheGameStartsAgain) {
    boot();
    Bot bot(game(), PlayStyle::good);
    jumpToLevel(bot, 7);
    jumpToDay(bot, 4);
    ASSERT_TRUE(LevelManager::isCalendarLevel());

    boot(); // again in this process, as the tools do
    Bot again(game(), PlayStyle::good);
    again.reachStartMenu();
    EXPECT_FALSE(LevelManager::isCalendarLevel());
    EXPECT_FALSE(CalendarPopup::LastPlayLevelData());
    EXPECT_EQ(InventoryManager::level(), 7);
}

} // namespace
} // namespace ys
