/*
 * Checks the machines that turn hits into rewards: how many hits fill them, what they throw or
 * drop, and when the runner gets it. Most hits come as bullets from shootAt, while a direct
 * onShootItem stands for area damage, which several machines count differently. Year and money are
 * noted before the hits or the run, then compared with the values after it, since rewards reach
 * the player through those two.
 */
#include "progress/definitions/weapon_so.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/instant_data.h"
#include "run/player/player_controller.h"
#include "support/prop_fixture.h"
#include "track/doors/door_controller.h"
#include "track/machines/blocks.h"
#include "track/machines/clock_object.h"
#include "track/machines/crazy_target.h"
#include "track/machines/reward_machines.h"
#include "track/machines/shooter_controller.h"
#include "track/magazines/magazine_object.h"
#include "track/pickups/block_money.h"

namespace ys {
namespace {

using Machines = PropTest;

TEST_F(Machines, OnlyAFullMachineThrowsItsRewardWhichPaysWhenTouched) {
    loadProps(
        R"({"extends": "track/machines/clip", "position": [0, 0, 10], "with": {"bullets": 2, "hitsEach": 2, "value": 7}},
                 {"extends": "track/machines/punch", "position": [0, 0, 15], "with": {"hits": 3, "value": 40}},
                 {"extends": "track/machines/punch", "position": [3.2, 0, 20]})");
    const int year = InstantData::year();
    const float money = InventoryManager::money();
    // Two bullets at two hits each need four hits, so three leave the clip machine short. The
    // later two fill it with one to spare. The far punch machine gets four hits and stays
    // unfilled, which is why two rewards are expected from three machines.
    shootAt(0, 10, 3);
    EXPECT_FALSE(findObject<PunchMachineRewardObject>());
    shootAt(0, 10, 2);
    shootAt(0, 15, 3);
    shootAt(3.2f, 20, 4);
    stepSeconds(1);
    EXPECT_EQ(findObjects<PunchMachineRewardObject>().size(), 2u);
    startRun();
    runTo(36);
    EXPECT_EQ(InstantData::year(), year + 7);
    EXPECT_EQ(InventoryManager::money(), money + 40);
    EXPECT_FALSE(findObject<RewardMachine>() || findObject<PunchMachineRewardObject>());
    EXPECT_TRUE(penalties.empty());
}

TEST_F(Machines, ACrazyTargetStopsWithoutHitsAndDropsItsCappedMoneyAtTheEnd) {
    loadProps(R"({"extends": "track/machines/crazy_target", "position": [0, 0, 20], "with": {"most": 120}})");
    const auto crazy = findObject<CrazyTarget>();
    const auto board = crazy->object().findDescendant("Target");
    shootAt(0, 20);
    stepSeconds(2);
    const Vec3 rest = board->position();
    stepSeconds(0.5f);
    EXPECT_GT(rest.z, 22);
    EXPECT_EQ(board->position(), rest);
    // The board moves under fire, so the aim is taken anew for each shot. Forty tries bound the
    // loop if it never finishes.
    for (int i = 0; i < 40 && !crazy->IsFinished(); ++i) shootAt(board->position().x, board->position().z + 1.5f);
    stepSeconds(0.5f);
    ASSERT_TRUE(crazy->IsFinished());
    EXPECT_EQ(findObject<MoneyBag>()->Value, 120);
}

// Of four bullets in quick succession, two count, because the others come within 0.25 seconds of a
// counted one. The direct hits follow each other with no time between them and both count, yet
// each adds one year, not 9.
TEST_F(Machines, AClockLimitsBulletsButNotAreaDamage) {
    remote("clock_shoot_interval_float", "0.25");
    loadProps(R"({"extends": "track/machines/clock", "position": [0, 0, 10]})");
    const int year = InstantData::year();
    shootAt(0, 10, 4);
    EXPECT_EQ(InstantData::year(), year + 2);
    for (int i = 0; i < 2; ++i) findObject<ClockObject>()->onShootItem(9, AttackType::Default);
    EXPECT_EQ(InstantData::year(), year + 4);
    startRun();
    runTo(18);
    EXPECT_FALSE(findObject<ClockObject>());
}

TEST_F(Machines, ShootersFireWhenFullOrApproachedWhateverTheirNumberOfHoles) {
    loadProps(R"({"extends": "track/machines/shooter", "position": [0, 0, 10]},
                 {"extends": "track/machines/shooter", "position": [0, 0, 60], "with": {"holes": 11}},
                 {"extends": "track/machines/shooter", "position": [0, 0, 70], "with": {"holes": 2}})");
    // The short wait gives a full shooter time to throw before the rewards are counted.
    const auto launched = [&] {
        stepSeconds(0.3f);
        return findObjects<PunchMachineRewardObject>().size();
    };
    const auto tall = findObjects<ShooterController>()[1];
    // Parts of a hit add up: 10.5 leaves the eleven holes unfilled, and another 0.5 completes
    // them. The first shooter is never shot at, so the runner's approach has to set it off.
    tall->onShootItem(10.5f, AttackType::Default);
    EXPECT_EQ(launched(), 0u);
    tall->onShootItem(0.5f, AttackType::Default);
    shootAt(0, 70, 3);
    EXPECT_EQ(launched(), 2u);
    const int year = InstantData::year();
    startRun();
    runTo(28);
    EXPECT_EQ(InstantData::year(), year + 3);
}

TEST_F(Machines, ASpreadShooterMultipliesABulletWithItsPowerAndWeapon) {
    loadProps(R"({"extends": "track/machines/spread_shooter", "position": [0, 0, 20]})");
    const auto shot = BulletFactory::bring(BulletType::Level1_1);
    // The bullet starts 3 short of the shooter, and twelve steps take it through. The search
    // afterwards finds each bullet in the scene, so the count of three leaves no room for an extra
    // one.
    shot->updateData(player().object(), {0, 1.5f, 17}, Quat());
    shot->setBulletData(7, 5, player().currentWeaponSo());
    step(12);
    const auto bullets = findObjects<Bullet>();
    ASSERT_EQ(bullets.size(), 3u);
    for (const auto& bullet : bullets) {
        EXPECT_EQ(bullet->HitPower(), 7);
        EXPECT_TRUE(bullet->assignedWeaponSO() == player().currentWeaponSo());
    }
}

TEST_F(Machines, BoardsDropStacksByHitsAndByBoundedAreaDamage) {
    loadProps(R"({"extends": "track/machines/target_board", "position": [3, 0, 20], "with": {"value": 19, "every": 3}},
                 {"extends": "track/machines/target_board", "position": [0, 0, 40], "with": {"unlimited": true}})");
    const auto boards = findObjects<TargetBoard>();
    // Seven hits at one stack per three make 2 stacks. An area hit of 1 then brings out the rest,
    // since a value of 19 holds 19 / 3 = 6 stacks.
    shootAt(3, 20, 7);
    ASSERT_EQ(boards[0]->MoneyStacks().size(), 2u);
    EXPECT_LT(boards[0]->MoneyStacks()[0]->object().position().x, 3);
    boards[0]->onShootItem(1, AttackType::Default);
    EXPECT_EQ(boards[0]->MoneyStacks().size(), 6u);
    boards[1]->onShootItem(6, AttackType::Default);
    EXPECT_EQ(boards[1]->MoneyStacks().size(), 3u);
    // A board without a limit has no last stack, so a single blow is bounded instead: even a
    // billion adds ten, from 3 to 13.
    boards[1]->onShootItem(1e9f, AttackType::Default);
    EXPECT_EQ(boards[1]->MoneyStacks().size(), 13u);
}

TEST_F(Machines, APassedCarouselHandsOverItsBoardsMoney) {
    loadProps(R"({"extends": "track/machines/carousel", "position": [0, 0, 20]})");
    const auto board = findObject<TargetBoard>();
    const Vec3 before = board->object().position();
    board->onShootItem(1, AttackType::Default);
    const float money = InventoryManager::money();
    // The runner keeps to the side, so the money has to be handed over by the carousel as he
    // passes.
    setRunnerX(4);
    startRun();
    runTo(26);
    EXPECT_NE(board->object().position(), before);
    EXPECT_FALSE(findObject<BlockMoney>());
    EXPECT_GE(InventoryManager::money(), money + 3 * 40);
}

TEST_F(Machines, ABlockKeepsItsPropInertUntilItIsShotDown) {
    loadProps(R"({"extends": "track/machines/blocked_door", "position": [0, 0, 13], "with": {"propWith": {"value": 5}}},
                 {"extends": "track/machines/blocked_door", "position": [0, 0, 23], "with": {"propWith": {"value": 9}}},
                 {"extends": "track/machines/blocked_magazine", "position": [0, 0, 63]})");
    const auto magazine = findObject<MagazineObject>();
    // The block stands 3 before its prop, here at 60. This shot goes for the magazine behind it
    // and must not count while the block stands.
    shootAt(0, 64);
    EXPECT_EQ(magazine->collectedCount(), 0);
    shootAt(0, 60, 4);
    shootAt(0, 63);
    EXPECT_EQ(magazine->collectedCount(), 1);

    // Three hits leave the first block standing and four bring the second down. The runner
    // therefore pays one penalty and enters one door, and its value of 9 shows that it is the
    // second.
    shootAt(0, 10, 3);
    shootAt(0, 20, 4);
    startRun();
    runTo(26);
    EXPECT_EQ(penalties, std::vector{1});
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].additionalTypeLevel, 9);
}

} // namespace
} // namespace ys
