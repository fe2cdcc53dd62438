/*
 * Sends the runner over pads, through portals and gates into separate stages, past bosses and up
 * stairs, and checks where he comes out and what he has earned. Stages lie at negative z on the
 * same axis as the track, so a z below 0 means that he is in one, and running to 0 means waiting
 * until he is back. The tests change year, fire rate or steering between such waits, and that
 * order decides which gate opens or which boss falls.
 */
#include "engine/animation/spline.h"
#include "engine/canvas/image.h"
#include "engine/render/render_settings.h"
#include "engine/render/sky.h"
#include "engine/scene/scenes.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_manager.h"
#include "run/player/move_controller.h"
#include "support/run_fixture.h"
#include "track/end_game/end_game_targets.h"
#include "track/end_game/end_game_tools.h"
#include "track/guards/guard_object.h"
#include "track/pickups/block_money.h"
#include "track/stages/stair_gate.h"
#include "ui/menus/ui_level_game_progress.h"

namespace ys {
namespace {

// Adds a height probe to the run fixture. The height is sampled after the steps of the run,
// starting from 0, so a dip below the road does not show. If `z` is not reached, the expectation
// fails but the peak so far is still returned.
class Stages : public RunTest {
protected:
    /// The runner's greatest height on the way to `z`.
    float peakUntil(float z) {
        float peak = 0;
        EXPECT_TRUE(stepUntil([&] {
            peak = std::max(peak, runnerPosition().y);
            return runnerPosition().z >= z;
        }));
        return peak;
    }
};

TEST_F(Stages, APadThrowsTheRunnerOnceAndSetsItDownAtItsOldSpeed) {
    loadTrack(
        R"({"name": "A", "extends": "track/jump_pad", "position": [0, 0, 10]}, {"extends": "track/propeller", "position": [0, 0, 10.5], "with": {"height": 20}})");
    startRun();
    // The propeller half a unit behind the pad would lift the runner to 20. A peak of 5 shows that
    // he passed it in the air without being thrown again.
    EXPECT_NEAR(peakUntil(30), 5, 0.1);
    EXPECT_NEAR(runnerPosition().y, 0, 0.05);
    EXPECT_FALSE(GameManager::moveController->IsJumping);
    EXPECT_EQ(GameManager::moveController->SpeedFactor(), 1);
}

// The pad's glass needs 500 hits and holds, so the runner stays on the ground. The propeller's
// glass breaks after 2, and its throw reaches 6.
TEST_F(Stages, GlassKeepsAPropInertUntilItBreaks) {
    loadTrack(R"({"extends": "track/jump_pad", "position": [0, 0, 10], "with": {"glass": true, "hits": 500}},
                 {"extends": "track/propeller", "position": [0, 0, 55], "with": {"glass": true, "hits": 2}})");
    startRun();
    EXPECT_LT(peakUntil(20), 0.1);
    EXPECT_NEAR(peakUntil(70), 6, 0.2);
}

TEST_F(Stages, APortalSendsBulletsBeyondTheirRangeAndThenTheRunner) {
    loadTrack(R"({"extends": "track/portal", "position": [0, 0, 20], "with": {"exit": [3.5, 0, 100]}},
                 {"extends": "track/end_game/wall", "position": [3.5, 0, 128]})");
    const auto wall = findObject<EndGameWall>();
    wall->setTheNumber(0, 1000);
    startRun();
    runTo(17);
    // The runner is still 3 short of the portal and the wall is 111 away, so the damage has to
    // come from bullets that went through.
    EXPECT_LT(wall->value(), 1000);
    runTo(21);
    // The exit is relative to the portal: 20 + 100 = 120, and 0 + 3.5 across. The wall is thus 8
    // beyond it.
    EXPECT_NEAR(runnerPosition().z, 120, 1);
    EXPECT_FLOAT_EQ(runnerPosition().x, 3.5f);
    stepSeconds(0.5f);
    EXPECT_FALSE(findObjectNamed("Out"));
}

TEST_F(Stages, AGateOpensWithItsYearAndItsStageLeadsBackToIt) {
    loadTrack(R"({"extends": "track/boss_gate", "position": [0, 0, 5]},
                 {"name": "Late", "extends": "track/bonus_gate", "position": [0, 0, 10], "with": {"condition": "Year", "year": 2100}},
                 {"extends": "track/bonus_gate", "position": [1, 0, 20], "with": {"condition": "Year", "year": 1805}})");
    const auto sky = RenderSettings::current().sky;
    startRun();
    runTo(12);
    // The year changes after the gate for 2100 has been passed at z = 10, so the one at z = 20 is
    // the gate that opens.
    InstantData::setYear(1805);
    ASSERT_TRUE(stepUntil([] { return runnerPosition().z < 0; }));
    EXPECT_NEAR(runnerPosition().z, -4500, 1); // the hidden boss gate has a slot too
    EXPECT_NE(RenderSettings::current().sky, sky);
    // The stage's road is laid out from where the stage was built: from 20 behind the runner, 150 long.
    const auto road = findObject<ModifySpline>()->getComponent<Spline>();
    EXPECT_NEAR(road->object().toWorld(road->points().front()).z, -4520, 0.01);
    EXPECT_NEAR(road->length(), 150, 0.01);
    runTo(0);
    // He comes back at the gate's own place, z = 20 and x = 1, with the sky that was saved before
    // the run.
    EXPECT_NEAR(runnerPosition().z, 20, 1);
    EXPECT_FLOAT_EQ(runnerPosition().x, 1);
    EXPECT_EQ(RenderSettings::current().sky, sky);
    EXPECT_GT(InventoryManager::currentRun().sessionCollectedMoney, 0);
}

// Shares the way to a boss. The remote setting must precede the load for the gate to show, and the
// boss level is set before the runner reaches the gate at 10. The finish at 30 lies behind the
// gate, so it is met after the stage.
class BossStages : public RunTest {
protected:
    /// Runs through the gate at boss level 2, until the boss has appeared.
    Handle<GuardObject> meetTheBoss() {
        remote("boss_gate_level_first_integer", "0");
        loadTrack(
            R"({"extends": "track/boss_gate", "position": [0, 0, 10]}, {"extends": "track/finish", "position": [0, 0, 30]})");
        InventoryManager::setBossGateLevel(2);
        startRun();
        EXPECT_TRUE(stepUntil([] { return bool(findObject<GuardObject>()); }));
        return findObject<GuardObject>();
    }
};

TEST_F(BossStages, ABeatenBossPaysAndIsFollowedByTheNextOnceTheLevelIsFinished) {
    const auto boss = meetTheBoss();
    InstantData::setFireRate(0.15f);
    ASSERT_TRUE(stepUntil([&] { return boss->isDead(); }, 12));
    // Noted after the boss has died, so the bag's 3000 is the whole difference.
    const float money = InventoryManager::money();
    stepSeconds(0.4f);
    EXPECT_NEAR(findObjectNamed("Exit")->position().z, boss->object().position().z + 15, 0.1);
    setRunnerX(findObject<MoneyBag>()->object().position().x);
    runTo(0);
    EXPECT_EQ(InventoryManager::money(), money + 3000);
    // Returning from the stage leaves the level at 2; passing the finish at 30 raises it.
    EXPECT_EQ(InventoryManager::bossGateLevel(), 2);
    runTo(32);
    EXPECT_EQ(InventoryManager::bossGateLevel(), 3);
}

TEST_F(BossStages, ABossWhoWasPassedWaitsForTheNextTime) {
    meetTheBoss();
    for (const auto& part : findObject<UIRunProgress>()->getComponentsInChildren<Image>())
        EXPECT_TRUE(part->enabled()) << "the level's progress bar keeps its fill in a stage";
    holdFire();
    // Steering to the side with the fire held takes the runner past a living boss, and the finish
    // then leaves the level as it was.
    setRunnerX(4);
    runTo(32);
    EXPECT_EQ(GameManager::gameState(), GameState::EndGame_Default);
    EXPECT_EQ(InventoryManager::bossGateLevel(), 2);
}

TEST_F(Stages, AnOpenedStairGateLeadsOverItsFloorWithoutSteering) {
    loadTrack(R"({"extends": "track/stair_gate", "position": [1, 0, 40], "with": {"hits": 2}})");
    startRun();
    runTo(45);
    // The same drag is made twice: on the stairs it must not move the runner from the gate's x of
    // 1, and back on the road it must.
    drag({200, 1200}, {900, 1200});
    EXPECT_FLOAT_EQ(runnerPosition().x, 1);
    EXPECT_NEAR(peakUntil(85), 5, 0.2);
    EXPECT_GE(InventoryManager::currentRun().sessionCollectedMoney, 6 * 40);
    EXPECT_NEAR(runnerPosition().y, 0, 0.05);
    drag({200, 1200}, {900, 1200});
    EXPECT_GT(runnerPosition().x, 2);
}

TEST_F(Stages, StairsGrowWithTheHitsAndGoWhenPassedBy) {
    loadTrack(R"({"extends": "track/stair_gate", "position": [3, 0, 10]})");
    const auto gate = findObject<StairGate>();
    gate->onShootItem(2.9f, AttackType::Default);
    const auto stairs = findObjectNamed("Stairs")->children();
    // The unused stairs are children too, just inactive, hence the count by activeSelf().
    EXPECT_EQ(std::ranges::count_if(stairs, [](const auto& stair) { return stair->activeSelf(); }), 4);
    startRun();
    EXPECT_LT(peakUntil(19), 0.1);
    EXPECT_FALSE(gate->object().activeSelf());
}

} // namespace
} // namespace ys
