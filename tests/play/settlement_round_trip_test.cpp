/*
 * Takes a new save from the campaign into the settlement, through a battle and the building it
 * pays for, home again, and back to strike at an attacker. Each helper waits for the state or
 * scene it leads to, so the next may start from there. A fatal check in a helper ends just that
 * helper, which is why the test wraps the calls in ASSERT_NO_FATAL_FAILURE.
 */
#include "driver/bot/bot.h"
#include "meta/battle/battle_world_controller.h"
#include "progress/eras/casual_manager.h"
#include "run/flow/game_manager.h"
#include "support/meta_fixture.h"

namespace ys {

/// A new player's way through the settlement game, by touch alone.
class SettlementRoundTrip : public MetaTest {
protected:
    void openSettlement() {
        tapButton("Bar/Meta");
        ASSERT_TRUE(
            stepUntil([] { return MetaGameManager::registeredInstance() && !SceneManager::instance()->isLoading(); }));
    }

    /// Sits through replay, building and loading, whichever come.
    void reachOverview() {
        // A pass steps for at least a second, so a state that never ends fails with its number
        // after 200 passes instead of hanging.
        for (int tries = 0; state() != MetaGameState::None; ++tries) {
            ASSERT_LT(tries, 200) << "stuck in state " << int(state());
            // Decided once per pass, so that hold and release stay paired even when the state
            // changes during the second between them.
            const bool builds = state() == MetaGameState::Build && hasButton("Build");
            if (builds) holdBuildButton(true);
            stepSeconds(1);
            if (builds) game().touchUp({}); // the button may be gone by now
            step();
            for (const char* exit : {"Continue", "TapToContinue"})
                if (hasButton(exit)) tapButton(exit);
        }
    }

    void fight() {
        ASSERT_TRUE(stepUntil([] { return state() == MetaGameState::Fighting; }));
        const auto battle = BattleWorldController::instance();
        while (!saved().magazineSaveDatas.empty() && battle->State() == MetaBattleState::Idle) {
            tapButton("Shoot");
            ASSERT_TRUE(stepUntil([&] { return battle->State() != MetaBattleState::Attack; }));
        }
        // Still idle means that the bullets ran out before the battle was decided, so it has to be
        // left by hand.
        if (battle->State() == MetaBattleState::Idle) tapButton("Leave");
        tapButton("Continue");
        ASSERT_TRUE(stepUntil([] { return state() != MetaGameState::Fighting; }));
        EXPECT_GT(saved().Currency(), 0);
    }

    void goHome(Bot& bot) {
        tapButton("Bar/Home");
        ASSERT_TRUE(stepUntil([] { return GameManager::registeredInstance() != nullptr; }));
        bot.reachStartMenu();
    }
};

TEST_F(SettlementRoundTrip, RunLoadBattleBuildBeAttackedStrikeBackAndGoHome) {
    boot();
    Bot bot(game(), PlayStyle::good);
    bot.reachStartMenu();
    while (CasualManager::IsMetaLocked()) bot.playLevel();

    ASSERT_NO_FATAL_FAILURE(openSettlement());
    ASSERT_NO_FATAL_FAILURE(reachOverview());
    EXPECT_EQ(saved().magazineSaveDatas.size(), 6u);
    EXPECT_FALSE(saved().IsAnyUnreloadedBullet());
    tapButton("Battle");
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(reachOverview());
    // The fight earned more than zero, so zero here means that the building done on the way to the
    // overview spent it all.
    EXPECT_EQ(saved().Currency(), 0);
    EXPECT_EQ(area(0, 0).State(), BuildingAreaState::Finished);
    ASSERT_NO_FATAL_FAILURE(goHome(bot));

    // The chance of an attack grows with every level, and is certain after fifteen.
    for (int levels = 0; levels < 15 && saved().receivedAttackSaveDatas.empty(); ++levels) bot.playLevel();
    ASSERT_NO_FATAL_FAILURE(openSettlement());
    // Checked before reachOverview, which sits this state out.
    EXPECT_EQ(state(), MetaGameState::ReceivedAttacks);
    ASSERT_NO_FATAL_FAILURE(reachOverview());
    tapButton("Attacks");
    tapButton("Pay");
    ASSERT_NO_FATAL_FAILURE(fight());
    // The opponent must be the player behind the first received attack, which tells a strike back
    // from an ordinary battle.
    EXPECT_EQ(BattleWorldController::instance()->OpponentPlayerData.userItem.username,
              saved().receivedAttackSaveDatas.at(0)->playerName);
    ASSERT_NO_FATAL_FAILURE(reachOverview());
    ASSERT_NO_FATAL_FAILURE(goHome(bot));
    bot.playRun();
}

} // namespace ys
