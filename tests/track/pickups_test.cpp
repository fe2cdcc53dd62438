/*
 * Runs past, shoots or directly hits the money, bullet and rocket pickups of a track and compares
 * the player's inventory before and after. Remote settings come first, then the track, then the
 * run, because the pickups are decided while the track loads. `loadAmmunition` does this setup for
 * a given level; the tests then read the shared InventoryManager and look for pickups still in the
 * scene.
 */
#include "engine/content/data_asset.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "platform/preferences.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/settlement/meta_so.h"
#include "progress/stats/instant_data.h"
#include "run/bullets/bullet.h"
#include "run/bullets/bullet_factory.h"
#include "run/levels/data_so.h"
#include "support/run_fixture.h"
#include "track/pickups/block_money.h"
#include "track/pickups/settlement_pickups.h"

namespace ys {
namespace {

class Pickups : public RunTest {
protected:
    /// A bullet at z = 90, out of the runner's lane, and a rocket in it at z = 60.
    void loadAmmunition(int level) {
        remote("meta_availability_boolean", "true");
        remote("meta_level_first_integer", "0");
        loadTrack(
            R"({"extends": "track/bullet_spot", "position": [4, 0, 90]}, {"extends": "track/rocket_spot", "position": [0, 0, 60]})",
            [level] {
                // The level is set in the load callback, since whether a rocket is due is already
                // settled when loadTrack() returns.
                loadAsset<DataSO>("records/data")->level = level;
                Preferences::setInt("META_BULLET_GIVEN", 1);               // or the welcome gift fills the revolver
                loadAsset<MetaSO>("records/meta")->isMetaPopupShow = true; // or its one-time notice holds the start
            });
    }
};

// Equal limits of 52.5 take the chance out of the reward, and it is paid as a whole 52. The bag
// adds 250 to the money but not to the session's sum. Block B, 4 to the side, is the one left
// over.
TEST_F(Pickups, OnlyBlocksCountTowardsTheLevelsReward) {
    remote("reward_incremental_min_float", "52.5");
    remote("reward_incremental_max_float", "52.5");
    remote("upgrade_income_percentage_integer", "0");
    loadTrack(
        R"({"name": "A", "extends": "track/money", "position": [0, 0, 8]}, {"name": "B", "extends": "track/money", "position": [4, 0, 8]},
                 {"extends": "track/money_bag", "position": [0, 0, 12]})");
    const float before = InventoryManager::money();
    startRun();
    runTo(15);
    EXPECT_EQ(InventoryManager::money() - before, 52 + 250);
    EXPECT_EQ(InventoryManager::currentRun().sessionCollectedMoney, 52);
    EXPECT_EQ(findObjects<BlockMoney>().size(), 1u);
}

TEST_F(Pickups, ABulletIsTakenFromAnyLaneAndNoRocketIsDueOffSchedule) {
    loadAmmunition(3);
    EXPECT_FALSE(findObject<LevelRocketObject>());
    const int before = InventoryManager::getCurrentBulletCount();
    startRun();
    runTo(84);
    EXPECT_EQ(InventoryManager::getCurrentBulletCount(), before);
    runTo(100);
    EXPECT_EQ(InventoryManager::getCurrentBulletCount(), before + 1);
    EXPECT_FALSE(findObject<LevelBulletObject>());
}

// The distance is 4 + 2147483648 = 2147483652, which is 3 * 715827884. Wrapped to 32 bits it would
// be -2147483644, no multiple of 3, and the rocket would be missing.
TEST_F(Pickups, ARocketScheduleFromTheIntegerLimitCountsTheWholeDistance) {
    remote("meta_rocket_level_first_integer", "-2147483648");
    loadAmmunition(4); // 4 + 2^31 levels after the first, a multiple of the interval of 3
    EXPECT_TRUE(findObject<LevelRocketObject>());
}

TEST_F(Pickups, AShotRocketIsKeptAndTakesTheBulletsAway) {
    loadAmmunition(2);
    ASSERT_TRUE(findObject<LevelBulletObject>());
    startRun();
    InstantData::setFireRate(0.25f);
    InstantData::setFireRange(60);
    runTo(70);
    EXPECT_EQ(InventoryManager::getCurrentRocketCount(), 1);
    EXPECT_EQ(InventoryManager::getRocketCollectedLevel(), 2);
    EXPECT_FALSE(findObject<LevelRocketObject>());
    // The bullet is gone although the runner stopped at 70, well short of its place at 90.
    EXPECT_FALSE(findObject<LevelBulletObject>());
}

TEST_F(Pickups, ThreeWeaponsNeedFourSecondsOfHitsForARocket) {
    loadAmmunition(2);
    InventoryManager::updateInstantDualWeapon(true);
    InventoryManager::currentRun().hasTripleWeapon = true;
    InstantData::setFireRate(0.25f);
    const auto rocket = findObject<LevelRocketObject>();
    // Hits count as time: 16 hits at an interval of 0.25 make the 4 seconds, however many weapons
    // fire. The two-second wait gives a late award time to arrive, so the 0 after 15 hits is
    // meaningful.
    const auto hit = [&](int count) {
        for (int shot = 0; shot < count; ++shot)
            rocket->onTriggerEnter(*BulletFactory::bring(BulletType::Level1_1)->getComponent<Collider>());
        stepSeconds(2);
    };
    hit(15);
    EXPECT_EQ(InventoryManager::getCurrentRocketCount(), 0);
    hit(1);
    EXPECT_EQ(InventoryManager::getCurrentRocketCount(), 1);
}

// Without the remote settings that loadAmmunition() makes, neither spot produces its pickup.
TEST_F(Pickups, NoAmmunitionWhileTheSettlementIsLocked) {
    loadTrack(R"({"extends": "track/bullet_spot"}, {"extends": "track/rocket_spot"})");
    EXPECT_FALSE(findObject<LevelBulletObject>());
    EXPECT_FALSE(findObject<LevelRocketObject>());
}

} // namespace
} // namespace ys
