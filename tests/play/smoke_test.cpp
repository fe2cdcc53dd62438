/*
 * Boots the game on a new save and plays it, first a single run with the fixture's own helpers,
 * then five levels in a row with the bot.
 */
#include "driver/bot/bot.h"
#include "progress/inventory/inventory_manager.h"
#include "run/bullets/bullet.h"
#include "support/run_fixture.h"

namespace ys {
namespace {

using Smoke = RunTest;

TEST_F(Smoke, ANewPlayerStartsTheFirstRunAndShoots) {
    boot();
    waitForMenu();
    startRun();
    EXPECT_TRUE(stepUntil([] { return findObject<Bullet>(); }, 1));
    runTo(40);
}

using WholeGame = GameTest;

TEST_F(WholeGame, TheBotPlaysFiveLevelsFromANewSave) {
    boot();
    Bot bot(game(), PlayStyle::good);
    for (int level = 0; level < 5; ++level) {
        const PlayedLevel played = bot.playLevel();
        EXPECT_EQ(played.level, level);
        EXPECT_GT(played.endYear, played.startYear) << level;
    }
    // The two are added up because the bot may buy either; 2 and 1 are enough.
    EXPECT_GT(InventoryManager::yearUpgradeLevel() + InventoryManager::fireRateUpgradeLevel(), 2);
}

} // namespace
} // namespace ys
