/*
 * Checks how doors count shots, pay the runner, move and hand out weapons, and also the flying
 * number and the showcase beside the road. Only the first test lets the runner's own weapon fire;
 * the others load their track with the weapon held and place shots themselves. Where a track has
 * several doors, the tests rely on findObjects() returning them in the order of the JSON, not by
 * distance.
 */
#include "track/doors/door_controller.h"

#include "engine/canvas/rect_transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/text.h"
#include "platform/preferences.h"
#include "progress/stats/instant_data.h"
#include "run/player/player_controller.h"
#include "run/ultimates/ultimate_manager.h"
#include "support/prop_fixture.h"
#include "track/doors/door_number_handler.h"
#include "track/doors/door_showcase_controller.h"
#include "track/mobility/thief.h"

namespace ys {
namespace {

using Doors = PropTest;

std::string label(const Component& prop, std::string_view name = "Value") {
    return prop.object().findDescendant(name)->getComponent<Text>()->text();
}

Color colorOf(const DoorController& door) {
    return door.getComponent<MeshRenderer>()->material()->color;
}

TEST_F(Doors, TheRunnersShotsRaiseADoorAndPassingItAddsTheYears) {
    loadTrack(R"({"extends": "track/doors/year", "position": [0, 0, 30], "with": {"value": 2}})");
    const auto door = findObject<DoorController>();
    const int year = InstantData::year();
    startRun();
    float value = 0;
    ASSERT_TRUE(stepUntil([&] {
        // The door is destroyed when it is taken, so its value is kept from the last frame in
        // which it existed.
        if (door) value = door->currentValue();
        return !door;
    }));
    EXPECT_GT(value, 2);
    // The year is a whole number while the door's value can have a fraction, hence the tolerance
    // of one.
    EXPECT_NEAR(InstantData::year() - year, value, 1);
}

TEST_F(Doors, EachKindCountsShotsInItsOwnWay) {
    loadProps(R"({"extends": "track/doors/year", "position": [0, 0, 20], "with": {"step": 0.1}},
                 {"extends": "track/doors/range", "position": [0, 0, 30], "with": {"step": -0.5}},
                 {"extends": "track/doors/money", "position": [0, 0, 40], "with": {"value": 160}},
                 {"extends": "track/doors/money", "position": [0, 0, 50], "with": {"value": 190, "unlimited": true}})");
    const auto doors = findObjects<DoorController>();
    // Three shots at a step of 0.1 give 0.3; the power of 25 does not count for this kind.
    shootAt(0, 20, 3, 25);
    EXPECT_EQ(label(*doors[0]), "+0.3");

    EXPECT_EQ(label(*doors[1]), "+0");
    const Color good = colorOf(*doors[1]);
    shootAt(0, 30);
    // The negative step takes the door below zero, which must change both its colour and the step
    // that it shows.
    EXPECT_EQ(label(*doors[1]), "-0.5");
    EXPECT_NE(colorOf(*doors[1]), good);
    EXPECT_TRUE(doors[1]->object().findDescendant("RedStep")->activeSelf());

    // The factor doubles the step, so one shot adds 0.2 to the 0.3 from before.
    UltimateManager::globalPowerFactor = 2;
    shootAt(0, 20);
    EXPECT_EQ(label(*doors[0]), "+0.5");
    // A money door adds the power of the shot and ignores the factor: 160 + 25 = 185. A second
    // shot would make 210, but the door stops at 200, while the unlimited one goes on from 190 to
    // 215.
    shootAt(0, 40, 1, 25);
    EXPECT_EQ(label(*doors[2]), "+185");
    shootAt(0, 40, 1, 25);
    EXPECT_EQ(label(*doors[2]), "+200");
    shootAt(0, 50, 1, 25);
    EXPECT_EQ(label(*doors[3]), "+215");
    // A few frames after the hit, the door has to be back at its plain size.
    step(10);
    EXPECT_EQ(doors[3]->object().localScale(), Vec3(1));
}

TEST_F(Doors, OnlyOneOfAPairIsTakenAndNoneInsideABlock) {
    loadProps(R"({"extends": "track/door_pair", "position": [0, 0, 10]},
                 {"extends": "track/door", "position": [0, 0, 20]})");
    findObjects<DoorController>().back()->SetBlockActive(true);
    startRun();
    runTo(25);
    // The runner has gone past all three doors, yet there is one entry: it comes from the pair,
    // since the door inside a block gives none.
    EXPECT_EQ(entered.size(), 1u);
}

TEST_F(Doors, ThievesCarryADoorOffUntilTheyAreShot) {
    loadProps(R"({"extends": "track/door", "position": [0, 0, 20], "with": {"mobility": {
        "_shouldWalk": true, "_distanceToStartAction": 90, "_moveDirection": [0, 0, 1], "_speedFactor": 0.1,
        "hasThiefStickman": true, "thiefCount": 2, "bounds": [-1.5, 1.5]}}})");
    const auto door = findObject<DoorController>();
    // Reads the position anew on every call, because the door keeps moving between shots.
    const auto z = [&] { return door->object().position().z; };
    stepSeconds(2);
    EXPECT_GT(z(), 21);
    EXPECT_NE(label(*door, "Caption"), "");
    // One thief stands on each side. Hitting the left one is not enough: the door stays closed and
    // counts nothing.
    shootAt(-1.5f, z(), 2);
    EXPECT_FALSE(door->isOpen());
    EXPECT_EQ(door->currentValue(), 0);

    while (!door->isOpen() && z() < 30) shootAt(1.5f, z());
    // The loop ends when the second thief is beaten, or at z = 30 if that never happens. From here
    // on the door must stand still, and shots raise its value.
    const float stoppedAt = z();
    shootAt(0, z());
    EXPECT_EQ(z(), stoppedAt);
    EXPECT_GE(door->currentValue(), 1);
    EXPECT_EQ(label(*door, "Caption"), "");
    EXPECT_EQ(Preferences::getInt("key_door_tutorial_Stickman_Door"), 1);
    EXPECT_TRUE(door->getComponentsInChildren<Thief>().empty());
}

TEST_F(Doors, DoorsSlideRiseAndBackAway) {
    loadProps(R"(
        {"extends": "track/door", "position": [0, 0, 70], "with": {"mobility": {"_shouldWalk": true,
            "_distanceToStartAction": 90, "_moveDirection": [1, 0, 0], "_horizontalBoundaries": {"minX": -2, "maxX": 2}}}},
        {"extends": "track/door", "position": [2, 0, 40], "with": {"mobility": {"isHided": true,
            "relativeToStart": true, "_distanceToStartAction": 35}}},
        {"extends": "track/door", "position": [0, 0, 50], "with": {"mobility": {"_shouldWalk": true, "_moveOnHit": true,
            "_hasStopPosition": true, "_stopPosition": [0, 0, 55.25], "_speedFactor": 3}}})");
    const auto doors = findObjects<DoorController>();
    float left = 0, right = 0;
    // The sliding door is followed for 120 frames to catch both ends of its path, which should lie
    // near -2 and 2.
    for (int frame = 0; frame < 120; ++frame, step()) {
        left = std::min(left, doors[0]->object().position().x);
        right = std::max(right, doors[0]->object().position().x);
    }
    EXPECT_NEAR(left, -2, 0.4);
    EXPECT_NEAR(right, 2, 0.4);
    // The hidden door waits below the road because the runner is still more than 35 away, and the
    // third door does not move before it is hit.
    EXPECT_EQ(doors[1]->object().position().y, -6);
    EXPECT_EQ(doors[2]->object().position().z, 50);

    shootAt(0, 50);
    startRun();
    runTo(20);
    // At z = 20 the runner is 20 from the hidden door, within its 35, so it has risen to its
    // place.
    EXPECT_EQ(doors[1]->object().position(), Vec3(2, 0, 40));
    EXPECT_EQ(doors[2]->object().position().z, 55.25f) << "long steps must not overshoot";
}

TEST_F(Doors, WeaponDoorsHandOutWeapons) {
    loadProps(R"({"extends": "resources/DualWeaponDoor", "position": [0, 0, 8]},
                 {"extends": "track/triple_weapon_door", "position": [0, 0, 20]})");
    startRun();
    runTo(14);
    EXPECT_EQ(player().weapons().size(), 2u);
    runTo(26);
    // The second set replaces the first: three weapons, not five.
    EXPECT_EQ(player().weapons().size(), 3u);
}

TEST_F(Doors, ANumberFliesToItsTargetAndGoes) {
    loadProps(R"({"extends": "track/door_number", "position": [0, 2, 20]})");
    const auto number = findObject<DoorNumberHandler>();
    // The flight from z = 20 to the player takes about 0.3 seconds: after 0.15 the number is near
    // the middle, and after 0.35 it is gone.
    number->setTarget(2.5f, player().object());
    stepSeconds(0.15f);
    EXPECT_EQ(number->getComponent<Text>()->text(), "+2.5");
    EXPECT_NEAR(number->object().position().z, (20 + runnerPosition().z) / 2, 1.5);
    stepSeconds(0.2f);
    EXPECT_FALSE(number);
}

TEST_F(Doors, TheShowcaseFollowsTheYear) {
    loadProps(R"({"extends": "track/showcase", "position": [7.5, 0, 30]})");
    const auto showcase = findObject<DoorShowcaseController>();
    const auto marker = showcase->object().findDescendant("Marker")->getComponent<RectTransform>();
    // updateYear() takes a difference, so the present year is subtracted to arrive at 1834.
    player().updateYear(1834 - InstantData::year());
    stepSeconds(1.5f);
    EXPECT_EQ(label(*showcase, "Year"), "1830");
    EXPECT_EQ(label(*showcase, "NextYear"), "1840");
    // 1834 is 0.4 of the way from 1830 to 1840, which puts the marker at -170 + 0.4 * 340 = -34.
    // Three years less give 0.1 and -136.
    EXPECT_NEAR(marker->anchoredPosition().x, lerp(-170.f, 170.f, 0.4f), 0.1);
    player().updateYear(-3);
    step();
    EXPECT_NEAR(marker->anchoredPosition().x, lerp(-170.f, 170.f, 0.1f), 0.1);
}

} // namespace
} // namespace ys
