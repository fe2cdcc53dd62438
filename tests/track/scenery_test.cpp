/*
 * Checks the parts of a track that change speed, looks or shape around the runner: zones, birds,
 * seasonal objects, colliders, confetti and a force field. Each test loads a small JSON scene,
 * lets frames pass and reads positions, bounds or material values back. What is read at load time,
 * such as the season or the screen size, has to be set before or during loadTrack().
 */
#include "engine/input/screen.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_manager.h"
#include "run/player/move_controller.h"
#include "support/run_fixture.h"
#include "track/effects/force_field_controller.h"
#include "track/scenery/movers.h"

namespace ys {
namespace {

using Scenery = RunTest;

TEST_F(Scenery, ASpeedZoneHeedsOnlyTheRunner) {
    loadTrack(R"({"extends": "track/speed_zone", "position": [0, 0, 20], "with": {"type": "Slow", "length": 6},
                  "BoxCollider": {"size": [3, 6, 1]}})");
    startRun();
    // The runner's own shots may reach the zone long before he does, so the factor is checked on
    // each step up to z = 17, half the zone's length of 6 before its centre.
    while (runnerPosition().z < 17) {
        step();
        ASSERT_EQ(GameManager::moveController->SpeedFactor(), 1);
    }
    runTo(23);
    EXPECT_EQ(GameManager::moveController->SpeedFactor(), 0.5f);
    runTo(28);
    EXPECT_EQ(GameManager::moveController->SpeedFactor(), 1);
}

TEST_F(Scenery, BirdsFlyTheirWayFromWhereverTheyStartAndDoNotPileUp) {
    loadTrack(R"({"extends": "track/scenery/birds", "position": [-40, 10, 50]})");
    stepSeconds(40);
    const auto birds = findObject<EnvironmentObjectMover>()->object().children();
    // An empty list has to end the test here, as front() below needs at least one bird.
    ASSERT_FALSE(birds.empty());
    EXPECT_LE(birds.size(), 15u);
    EXPECT_GT(birds.front()->position().x, -10);
}

// The remote value 1 selects the season spelled "Hallowen" in the data. An object without a season
// type is then removed, while the host receives the template as its one child.
TEST_F(Scenery, TheSeasonChoosesWhatShowsAndFollowersKeepTheirOtherAxes) {
    remote("seasonal_theme_integer", "1");
    loadTrack(R"({"name": "Plain", "SeasonObject": {}}, {"name": "Spooky", "SeasonObject": {"_seasonType": "Hallowen"}},
                 {"name": "Host", "SeasonEnvironment": {"_datas": [{"season": "Hallowen", "environmentTemplate": "track/scenery/brazier"}]}},
                 {"name": "Follower", "position": [7, 3, 50], "PlayerFollower": {"_followZ": true}})");
    EXPECT_FALSE(findObjectNamed("Plain"));
    EXPECT_TRUE(findObjectNamed("Spooky"));
    EXPECT_EQ(findObjectNamed("Host")->childCount(), 1);
    startRun();
    runTo(5);
    // Its own z of 50 gives way to the runner's, while x = 7 and y = 3 stay.
    EXPECT_EQ(findObjectNamed("Follower")->position(), Vec3(7, 3, runnerPosition().z));
}

TEST_F(Scenery, CollidersTakeTheShapeOfTerrainAndOfMovingMeshes) {
    loadTrack(
        R"({"name": "Terrain", "extends": "track/scenery/hills", "position": [90, 0, 0], "MeshCollider": {"convex": false}},
                 {"name": "Baked", "position": [20, 0, 0], "BakeMeshController": {}, "MeshCollider": {},
                  "children": [{"name": "Limb", "MeshRenderer": {"model": {"box": 1}}}]})");
    const auto terrain = findObjectNamed("Terrain");
    EXPECT_EQ(terrain->getComponent<MeshRenderer>()->mesh()->triangleCount(), 200);
    EXPECT_GT(terrain->getComponent<Collider>()->bounds().size().y, 8);
    // The collider sits on the parent, which has no model of its own. One step after the limb
    // moves up by 6, the centre of the bounds must have followed it.
    findObjectNamed("Limb")->setLocalPosition({0, 6, 0});
    step();
    EXPECT_NEAR(findObjectNamed("Baked")->getComponent<Collider>()->bounds().center().y, 6, 0.1);
}

TEST_F(Scenery, ScreenConfettiGrowsWithATallerScreen) {
    // Heights are given at twice the window's size. The scale follows the ratio to 1920: 2400 /
    // 1920 = 1.25.
    const auto sized = [this](int height) {
        loadTrack(R"({"name": "Confetti", "extends": "effects/screen_confetti", "with": {"playOnAwake": false}})",
                  [&] { Screen::setWindowSize(540, height / 2); });
        return findObjectNamed("Confetti")->localScale();
    };
    EXPECT_EQ(sized(2400), Vec3(1.25f));
    EXPECT_EQ(sized(1920), Vec3(1));
}

TEST_F(Scenery, AForceFieldMarksHitsSparinglyAndDissolves) {
    loadTrack(R"({"position": [0, 1, 25], "SphereCollider": {"radius": 2, "isTrigger": true},
                  "MeshRenderer": {"model": {"sphere": 2}, "material": "force_field"},
                  "ForceFieldController": {"openSpeed": 2},
                  "ControlParticlesSpawner": {"cps": "Marks", "bulletTag": "Bullet", "_threshold": 0.5},
                  "children": [{"name": "Marks", "ParticleSystem": {"lifetime": 9, "playOnAwake": false}}]})");
    const auto field = findObject<ForceFieldController>();
    const auto progress = [&] { return field->getComponent<MeshRenderer>()->material()->getFloat("_Progress"); };
    startRun();
    InstantData::setFireRate(0.1f);
    runTo(20);
    // Shots come every 0.1 seconds but the threshold is 0.5, so few of them leave a mark. With a
    // lifetime of 9 the marks are still there to be counted.
    EXPECT_NEAR(field->getComponentInChildren<ParticleSystem>()->particleCount(), 3, 1);
    EXPECT_FLOAT_EQ(progress(), 1);
    field->initialize();
    field->setProgress(0);
    stepSeconds(0.55f);
    // The material ends at -0.8 for a requested progress of 0, so the two scales differ. At a
    // speed of 2, going from 1 to 0 takes 0.5 seconds, just within the wait.
    EXPECT_FLOAT_EQ(progress(), -0.8f);
}

} // namespace
} // namespace ys
