/*
 * Puts hazards, described as JSON, in front of a simulated runner or a shooter and checks what
 * they cost, block, disable or destroy. A test loads its props first, then starts the run and
 * drives to a distance, or stays still and advances time itself. Costs gather in the shared
 * `penalties` list in the order of contact, so one comparison covers amounts, order and repeats.
 */
#include "track/obstacles/acid_barrel_obstacle.h"

#include "engine/render/mesh_renderer.h"
#include "support/prop_fixture.h"
#include "track/doors/door_controller.h"
#include "track/mobility/movable_prop.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/props/hit_commands.h"
#include "track/protectors/door_protector_controller.h"

namespace ys {
namespace {

using Obstacles = PropTest;

// Distinct penalties from 1 to 7 tell the hazards apart, and a second charge would show up as a
// repeated number. The two tons at the end must add nothing although the run goes on to 90: one
// stands 3.2 to the side, the other is set to move with a thief.
TEST_F(Obstacles, EachCostsItsYearsOnceThoughTheRunnerBouncesIntoItAgain) {
    // The hammer and the barrier are slow enough to be down when the runner comes.
    loadProps(R"(
        {"extends": "track/obstacles/hammer", "position": [0, 0, 11], "with": {"penalty": 1}},
        {"extends": "track/obstacles/barrier", "position": [-3, 0, 20], "with": {"penalty": 2, "side": "Right"},
            "Barrier": {"_openDelay": 100}},
        {"extends": "track/obstacles/spikes", "position": [0, 0, 30], "with": {"penalty": 3}},
        {"extends": "track/obstacles/saw", "position": [0, 0, 40], "with": {"penalty": 4}},
        {"extends": "track/obstacles/ton", "position": [0, 0, 50], "with": {"penalty": 5}},
        {"extends": "track/obstacles/thorny", "position": [0, 0, 60], "with": {"penalty": 6}},
        {"extends": "track/obstacles/acid_barrel", "position": [0, 0, 70], "with": {"penalty": 7, "health": 99}},
        {"extends": "track/obstacles/ton", "position": [3.2, 0, 80]},
        {"extends": "track/obstacles/ton", "position": [0, 0, 85], "with": {"moves": true,
            "mobility": {"hasThiefStickman": true, "thiefCount": 1}}})");
    stepSeconds(1);
    EXPECT_EQ(findObjectNamed("Arm")->localRotation(), Quat()) << "it waits for the run";
    startRun();
    runTo(90);
    EXPECT_EQ(penalties, (std::vector{1, 2, 3, 4, 5, 6, 7}));
}

// First sets no penalty here and charges 5 at both contacts. The second contact also disables the
// two connected names, its own included, so the 9 that Second would add is missing at z = 25.
TEST_F(Obstacles, ARepeatingObstacleDisablesItsNeighboursAtTheSecondContact) {
    loadProps(R"({"name": "Row", "children": [
        {"name": "First", "extends": "track/obstacles/spikes", "position": [0, 0, 10],
            "ObstacleController": {"_isOneTime": false, "connectedObstacles": ["First", "Second"]}},
        {"name": "Second", "extends": "track/obstacles/spikes", "position": [0, 0, 20], "with": {"penalty": 9}}]})");
    startRun();
    runTo(25);
    EXPECT_EQ(penalties, (std::vector{5, 5}));
}

TEST_F(Obstacles, OnlySolidOnesStopBullets) {
    loadProps(R"(
        {"extends": "track/door", "position": [0, 0, 20]}, {"extends": "track/obstacles/thorny", "position": [0, 0, 18.5]},
        {"extends": "track/door", "position": [0, 0, 30]}, {"extends": "track/obstacles/ton", "position": [0, 0, 28.5]},
        {"extends": "track/door", "position": [0, 0, 40]}, {"extends": "track/obstacles/bullet_stop", "position": [0, 0, 38.5]})");
    std::vector<float> values;
    // Each door stands 1.5 behind its obstacle and gains 1 from a shot that gets through. The
    // values are compared in load order, which ties the single 1 to the thorny one.
    for (const auto& door : findObjects<DoorController>()) {
        shootAt(0, door->object().position().z);
        values.push_back(door->currentValue());
    }
    EXPECT_EQ(values, (std::vector{1.f, 0.f, 0.f}));
}

TEST_F(Obstacles, SlidersCrossTheRoadAndComeBack) {
    loadProps(R"({"extends": "track/obstacles/sliding_saw", "position": [0, 0, 20]},
                 {"extends": "track/obstacles/sliding_spikes", "position": [0, 0, 30]})");
    for (const char* name : {"Carriage", "Spikes"})
        for (const float side : {1.f, -1.f, 1.f})
            EXPECT_TRUE(stepUntil([&] { return findObjectNamed(name)->position().x * side > 3; }, 4)) << name;
}

TEST_F(Obstacles, SlidersTellWhereTheyWillBe) {
    // The second spikes are still waiting out their start delay when first asked.
    loadProps(R"({"extends": "track/obstacles/sliding_saw", "position": [0, 0, 20]},
                 {"extends": "track/obstacles/sliding_spikes", "position": [1, 0, 30]},
                 {"extends": "track/obstacles/sliding_spikes", "position": [0, 0, 40],
                     "with": {"startDelay": 1.5, "seconds": 1.1, "from": [3.2, 0, 0], "to": [-3.2, 0, 0]}})");
    const auto saw = findObject<ObstacleRotatingSaw>();
    const auto sliders = findObjects<MovableProp>();
    ASSERT_EQ(sliders.size(), 2u);
    stepSeconds(0.3f);
    // The waits add up, so the props are asked at 0.3, 0.3, 0.55, 1.05 and 2.35 seconds. The
    // forecast made at 1.05 reaches to 2.35 and so spans the end of the 1.5 second start delay.
    for (const float seconds : {0.f, 0.25f, 0.5f, 1.3f, 2.6f}) {
        std::vector<float> forecasts{saw->xIn(seconds)};
        for (const auto& slider : sliders) forecasts.push_back(slider->xIn(seconds));
        stepSeconds(seconds);
        const std::vector<float> places{findObjectNamed("Carriage")->position().x,
                                        sliders[0]->object().findDescendant("Spikes")->position().x,
                                        sliders[1]->object().findDescendant("Spikes")->position().x};
        for (size_t i = 0; i < places.size(); ++i)
            EXPECT_NEAR(places[i], forecasts[i], 0.02f) << "prop " << i << ", " << seconds << " seconds ahead";
    }
}

// The second barrel stands 3 from the first, nearer than either door, so its survival cannot be
// put down to distance.
TEST_F(Obstacles, AcidReachesWhatIsNearButNoOtherBarrel) {
    loadProps(R"(
        {"extends": "track/obstacles/acid_barrel", "position": [0, 0, 20], "with": {"health": 3}},
        {"extends": "track/obstacles/acid_barrel", "position": [3, 0, 20], "with": {"health": 3}},
        {"extends": "track/door", "position": [-3, 9, 23]},
        {"extends": "track/door", "position": [0, 0, 25.5], "with": {"protector": "Brick"}})");
    const auto barrels = findObjects<AcidBarrelObstacle>();
    const auto doors = findObjects<DoorController>();
    shootAt(0, 20, 2, 50);
    EXPECT_FALSE(barrels[0]->isDead());
    shootAt(0, 20);
    barrels[0]->onShootItem(50, AttackType::Default);
    EXPECT_EQ(doors[0]->currentValue(), 10);
    // The brick protector takes the acid, so the door behind it keeps its 0.
    EXPECT_EQ(doors[1]->currentValue(), 0);
    EXPECT_EQ(doors[1]->protector()->currentHealth(), 6);
    EXPECT_FALSE(barrels[1]->isDead());
    barrels[1]->onShootItem(3, AttackType::Default);
    EXPECT_TRUE(barrels[1]->isDead());
    stepSeconds(1);
}

TEST_F(Obstacles, AHitFlashRestsBetweenFlashes) {
    loadProps(R"({"extends": "track/obstacles/ton", "position": [0, 0, 20]})");
    const auto renderer = findObjectNamed("Ton")->getComponent<MeshRenderer>();
    TargetHitCommand command({renderer}, 0.3f, 0.1f);
    int flashes = 0;
    // The command runs on all 60 frames, one second, but a flash and its rest take 0.3 + 0.1
    // seconds. New flashes can therefore start at about 0, 0.4 and 0.8, which makes 3. A start is
    // recognised by Execute() raising the value within the same frame.
    for (int frame = 0; frame < 60; ++frame, step()) {
        const float before = renderer->material()->getFloat("_HitLerp");
        command.Execute();
        flashes += renderer->material()->getFloat("_HitLerp") > before;
    }
    EXPECT_EQ(flashes, 3);
}

} // namespace
} // namespace ys
