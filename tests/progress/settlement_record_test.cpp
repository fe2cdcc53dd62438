/*
 * Covers the settlement side of the save: the bullet magazine, attacks on buildings with their
 * shields and loot, the pruning of old attacks, and the attacks that build up while the player is
 * away or plays levels. The record behind meta() does the bookkeeping, and CasualManager decides
 * when attacks come and who the opponent is. Most tests start from startWithBuildings(), because
 * an attack needs finished areas with currency to take from. Results are read from the list of
 * received attacks and from the currency that is left.
 */
#include "framework/util/custom_random.h"
#include "platform/device_clock.h"
#include "progress/eras/casual_manager.h"
#include "services/analytics/analytics_events.h"
#include "support/progress_fixture.h"

#include <limits>

namespace ys {

class SettlementRecord : public ProgressTest {
protected:
    using Bullet = MetaMagazineBulletType;

    /// Two finished areas and a locked one.
    void startWithBuildings(int currency) {
        remote("meta_availability_boolean", "true");
        start();
        auto& areas = meta().settlementSaveDatas.add({})->buildingAreas;
        areas.add({BuildingAreaState::Finished, currency});
        areas.add({BuildingAreaState::Finished, currency});
        // The third area keeps its default state, which is Locked. It must stay untouched by
        // attacks.
        areas.add({});
    }
    // Negative hours put the last play in the future, as happens when the device's clock is set
    // back.
    static void leftHoursAgo(double hours) { meta().lastPlayTimestamp = DeviceClock::now().addHours(-hours).ticks; }
};

TEST_F(SettlementRecord, RocketsReplaceBulletsInAFullMagazine) {
    start();
    // The magazine has six slots, so the seventh normal bullet is refused.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(meta().AddBullet(Bullet::Normal), i < 6);
    // Opens a gap in the middle. The first rocket must fill slot 2, with None as its old type,
    // before a rocket replaces a bullet.
    meta().RemoveBullet(meta().magazineSaveDatas[2]);
    std::shared_ptr<MagazineSaveData> bullet;
    ASSERT_TRUE(meta().AddBullet(Bullet::Rocket, &bullet));
    EXPECT_EQ(bullet->id, 2);
    EXPECT_EQ(bullet->oldType, Bullet::None);

    // With no gap left, a rocket takes the place of the first normal bullet, in slot 0, and
    // reports what it replaced. That leaves four normal bullets, in slots 1, 3, 4 and 5, so four
    // more rockets fit and the fifth is refused.
    ASSERT_TRUE(meta().AddBullet(Bullet::Rocket, &bullet));
    EXPECT_EQ(bullet->id, 0);
    EXPECT_EQ(bullet->oldType, Bullet::Normal);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(meta().AddBullet(Bullet::Rocket), i < 4);
    EXPECT_FALSE(Inventory::hasAvailableLevelRocket());
}

TEST_F(SettlementRecord, AttacksBreakShieldsAndThenTakeLoot) {
    // This text gives no usable loot range. The loot must still come out between 72 and 108, which
    // is 60 to 90 percent of the 120 held in the two areas.
    remote("meta_enemy_attack_text", "rubbish");
    startWithBuildings(60);
    EXPECT_EQ(meta().GetCurrentBaseStatus(), 1);
    const auto heard = hear(Events::ON_META_RECEIVED_ATTACK);
    meta().currentShieldCount = 1;
    for (const auto type : {MetaAttackType::Success, MetaAttackType::Success, MetaAttackType::Failed})
        meta().ReceiveAttack({}, type);

    // The list is not in the order of the calls: the shield broken by the first attack is at 1,
    // and the loot of the second at 2.
    const auto unseen = meta().GetUnseenReceivedAttacks();
    ASSERT_EQ(heard->size(), 3u);
    ASSERT_EQ(unseen.size(), 3u);
    EXPECT_EQ(unseen[1]->attackType, MetaAttackType::BrokeShield);
    EXPECT_NEAR(unseen[2]->lootValue, 90, 18);
    EXPECT_EQ(meta().GetCurrentTotalCurrency(), 120 - unseen[2]->lootValue);
    EXPECT_EQ(meta().settlementSaveDatas[0]->buildingAreas[2]->state, BuildingAreaState::Locked);

    meta().ReceiveAttack(999);
    meta().ReceiveAttack({}, MetaAttackType::Success);
    EXPECT_EQ(heard->size(), 3u); // nothing is left to attack
}

TEST_F(SettlementRecord, PruningKeepsTheLatestOfEachGroup) {
    start();
    auto& attacks = meta().receivedAttackSaveDatas;
    // Successes are 0 to 14 and failures 15 to 26, and ten of each stay: 5 to 14 and 17 to 26. The
    // time i / 2 gives neighbours the same moment, so the cut falls inside a tie: 4 and 5 share
    // time 2, and the later entry has to win.
    for (int i = 0; i < 27; ++i)
        attacks.add(
            {.attackType = i < 15 ? MetaAttackType::Success : MetaAttackType::Failed, .lootValue = i, .time = i / 2});
    meta().RemoveOldReceivedAttacks();
    ASSERT_EQ(attacks.size(), 20u);
    EXPECT_EQ(attacks[0]->lootValue, 5);
    EXPECT_EQ(attacks[10]->lootValue, 17);
}

TEST_F(SettlementRecord, TimeAwayBringsItsAttacksOnce) {
    startWithBuildings(5000);
    const auto casual = CasualManager::instance();
    EXPECT_EQ(casual->GetOfflineReceiveAttackCount(), 0); // never played
    // The count grows more slowly than the hours and stops at 10. The order of the pairs matters:
    // 24.5 hours comes last, and its 6 attacks are the ones that initialize() delivers below.
    for (const auto& [hours, count] : {std::pair{-5.0, 0}, {0.5, 0}, {1, 1}, {3, 2}, {100, 9}, {999, 10}, {24.5, 6}}) {
        leftHoursAgo(hours);
        EXPECT_EQ(casual->GetOfflineReceiveAttackCount(), count) << hours;
    }
    // Draws the opponent from the last play time before initialize() runs. The first attack
    // delivered must carry the same name, so both draws have to use the same seed and the same
    // number of steps before the name.
    const auto announced = [&] {
        const auto scope = CustomRandom::Init(int(meta().lastPlayTimestamp));
        return casual->GetRandomBattlePlayerData().userItem.username;
    }();

    casual->initialize();
    ASSERT_EQ(meta().GetUnseenReceivedAttacks().size(), 6u);
    EXPECT_EQ(meta().receivedAttackSaveDatas[0]->playerName, announced);
    // Delivering the attacks uses up the time away, so a second look finds none.
    EXPECT_EQ(casual->GetOfflineReceiveAttackCount(), 0);
}

// A damaged save may hold any number: the opponent still comes from one of the world's settlements.
TEST_F(SettlementRecord, AnOpponentsSettlementIsOneOfTheWorlds) {
    startWithBuildings(5000);
    const int last = int(meta().settlementSaveDatas.size()) - 1;
    for (const int own : {std::numeric_limits<int>::min(), -3, last + 7, std::numeric_limits<int>::max()}) {
        meta().currentSettlementId = own;
        for (int draw = 0; draw < 20; ++draw) {
            const int settlement = CasualManager::instance()->GetRandomBattlePlayerData().settlementId;
            EXPECT_TRUE(settlement >= 0 && settlement <= last) << own << ": " << settlement;
        }
    }
}

// Nor does an attack on it reach past the saved settlements: it takes from the last, as loot of that settlement.
TEST_F(SettlementRecord, AnAttackOnASettlementNumberOutOfRangeTakesFromTheNearestSaved) {
    // Equal bounds take the chance out of the loot, so the exact amounts can be compared.
    remote("meta_enemy_attack_text", "60,60");
    startWithBuildings(100);
    meta().settlementSaveDatas.add({});
    for (const auto& [own, loot] : {std::pair{-3, 72}, {7, 144}, {std::numeric_limits<int>::max(), 144}}) {
        // Restores both settlements to 200, since the previous round has taken from one of them.
        // The loot then tells which was hit: 72 leaves 128 in the first, 144 leaves 56 in the
        // second.
        meta().settlementSaveDatas[1]->buildingAreas.clear();
        meta().settlementSaveDatas[1]->buildingAreas.add({BuildingAreaState::Finished, 200});
        for (const auto& area : meta().settlementSaveDatas[0]->buildingAreas)
            if (area->state != BuildingAreaState::Locked) *area = {BuildingAreaState::Finished, 100};
        meta().receivedAttackSaveDatas.clear();
        meta().currentSettlementId = own;
        meta().ReceiveAttack({}, MetaAttackType::Success);
        ASSERT_EQ(meta().receivedAttackSaveDatas.size(), 1u) << own;
        EXPECT_EQ(meta().receivedAttackSaveDatas[0]->lootValue, loot) << own;
        EXPECT_EQ(meta().GetCurrentTotalCurrency(), own < 0 ? 128 : 56) << own;
        EXPECT_EQ(meta().GetCurrentBaseStatus(), own < 0 ? 1 : 0) << own;
    }
}

TEST_F(SettlementRecord, FifteenLevelsMakeAnAttackCertain) {
    startWithBuildings(5000);
    const auto casual = CasualManager::instance();
    // Completed levels raise the chance until it is certain, but the attack itself comes when a
    // level is loaded. The first load delivers it and sets the chance back to 0, so the second
    // load adds nothing.
    for (int i = 0; i < 15; ++i) casual->dispatchEvent(Events::LEVEL_COMPLETED, {});
    casual->dispatchEvent(Events::LEVEL_LOADED, {});
    casual->dispatchEvent(Events::LEVEL_LOADED, {});
    EXPECT_EQ(meta().GetNewAttacksCount(), 1);
    EXPECT_EQ(casual->ReceiveAttackChance(), 0);
    EXPECT_EQ(backpack().lastSeenWeaponYear, 1800);
}

} // namespace ys
