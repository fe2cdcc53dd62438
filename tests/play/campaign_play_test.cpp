/*
 * Boots the game once per test and has one bot jump to the chosen levels or days in turn, so each
 * later case runs in the state that the earlier ones left.
 */
#include "driver/bot/bot.h"
#include "driver/bot/level_jump.h"
#include "support/game_fixture.h"

namespace ys {
namespace {

using CampaignSample = GameTest;

TEST_F(CampaignSample, TheBotPlaysLevelsOfEveryTypeToTheEndGame) {
    boot();
    Bot bot(game(), PlayStyle::good);
    for (const int level : {20, 37, 55, 681}) {
        jumpToLevel(bot, level);
        const PlayedLevel played = bot.playLevel();
        EXPECT_EQ(played.level, level);
        EXPECT_GT(played.endGameDistance, 0) << level;
    }
}

TEST_F(CampaignSample, DaysWithEveryKindOfObjectiveAreWonWithoutUpgrades) {
    boot();
    Bot bot(game(), PlayStyle::good);
    // Without upgrades a win has to come from play alone.
    bot.buysUpgrades = false;
    for (const int day : {1, 2, 3, 5}) {
        jumpToDay(bot, day);
        EXPECT_TRUE(bot.playLevel().wonDay) << day;
    }
}

} // namespace
} // namespace ys
