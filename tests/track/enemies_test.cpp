/*
 * Checks the opponents on the track: how guards, turrets, hordes and bosses take hits, what they
 * drop, and what they cost the runner in years. Guards come from holders, which make them a moment
 * after loading, so loadGuards waits before a test looks for them. Damage is dealt either by
 * bullets through shootAt or by a direct onShootItem. Costs are read from the year in InstantData
 * or from the penalties that the fixture gathers.
 */
#include "engine/content/fields.h"
#include "progress/definitions/game_data.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/instant_data.h"
#include "run/enemies/boss_enemy_controller.h"
#include "run/enemies/enemies.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_manager.h"
#include "run/player/player_controller.h"
#include "run/ultimates/ultimate_manager.h"
#include "support/calendar_day.h"
#include "support/prop_fixture.h"
#include "track/guards/enemy_parts.h"
#include "track/guards/guard_holder.h"
#include "track/guards/guard_object.h"
#include "track/guards/turret_object.h"
#include "track/pickups/block_money.h"

namespace ys {
namespace {

class Enemies : public PropTest {
protected:
    /// And waits for the holders to make their guards.
    void loadGuards(std::string_view objects) {
        loadProps(objects);
        stepSeconds(1.1f);
    }
    // The result is positive for a loss; years gained in the same span would be set off against
    // it.
    int yearsLostIn(float seconds) {
        const int before = InstantData::year();
        stepSeconds(seconds);
        return before - InstantData::year();
    }
};

TEST_F(Enemies, AGuardCountsHitsByThePowerFactorAndDropsMoneyInwards) {
    loadGuards(R"({"extends": "track/guards/rifleman", "position": [-3, 0, 60], "with": {"health": 5}})");
    const auto guard = findObject<GuardObject>();
    // The bullet has a power of 10 but takes one health, from 5 to 4. With the factor at 3, the
    // next bullets leave 1 and then -2, and the third of them finds the guard dead.
    shootAt(-3, 60, 1, 10);
    EXPECT_EQ(guard->health(), 4);
    UltimateManager::globalPowerFactor = 3;
    shootAt(-3, 60, 3);
    EXPECT_EQ(guard->health(), -2) << "the dead take no hits";
    stepSeconds(0.5f);
    // The guard stood at x -3, so the money lands 2 nearer the middle and 4 further along the
    // road.
    EXPECT_LT(glm::distance(findObject<BlockMoney>()->object().position(), Vec3(-1, 0, 64)), 0.01f);
}

TEST_F(Enemies, AShieldTakesSingleHitsFirstAndHoldsItsGuardStill) {
    loadGuards(R"({"extends": "track/guards/shield", "position": [0, 0, 60], "with": {"health": 3, "mobility":
        {"_shouldWalk": true, "_distanceToStartAction": 99, "_moveDirection": [0, 0, 1]}}})");
    const auto guard = findObject<GuardWithShieldObject>();
    // Neither this blow of 50 nor the two bullets break the shield; the next bullet does. The
    // guard's own health stays at 3, so no surplus passes through.
    guard->onShootItem(50, AttackType::Acid);
    shootAt(0, 60, 2);
    EXPECT_TRUE(guard->isShieldActive);
    EXPECT_EQ(guard->object().position().z, 60);
    shootAt(0, 60);
    EXPECT_FALSE(guard->isShieldActive);
    EXPECT_EQ(guard->health(), 3);
    EXPECT_GT(guard->object().position().z, 60);
}

TEST_F(Enemies, ATurretDrainsYearsExceptInAPauseAndBurstsWhenShotDown) {
    loadGuards(R"({"extends": "track/guards/turret", "position": [0, 0, 12]})");
    player().updateYear(100);
    // The turret takes 3 years a shot and fires once a second, so two seconds cost 6. The extra
    // 0.05 keeps the second shot from falling just outside the span.
    EXPECT_EQ(yearsLostIn(2.05f), 6);
    GameManager::isPause = true;
    // Bullets already in flight may still land, so they get 0.6 seconds before the count begins.
    stepSeconds(0.6f);
    EXPECT_EQ(yearsLostIn(2), 0);
    GameManager::isPause = false;
    shootAt(0, 12, 4);
    EXPECT_TRUE(findObject<TurretObject>()->isDead());
    stepSeconds(0.6f);
    EXPECT_EQ(yearsLostIn(2), 0);
}

TEST_F(Enemies, SlowMotionStretchesTheTimeBetweenShots) {
    loadGuards(R"({"extends": "track/guards/turret", "position": [0, 0, 12]})");
    player().updateYear(100);
    UltimateManager::globalSpeedFactor = 0.5f;
    stepSeconds(3);
    // At half speed a shot comes every two seconds: four in eight seconds, at 3 years each.
    EXPECT_EQ(yearsLostIn(8.05f), 4 * 3);
}

TEST_F(Enemies, OnlyPlainGuardsAreCountedAndALateHolderKeepsTheCount) {
    loadGuards(R"({"extends": "track/guards/rifleman", "position": [0, 0, 60]},
                  {"extends": "track/guards/brawler", "position": [0, 0, 70]},
                  {"extends": "track/guards/shield", "position": [0, 0, 80]})");
    EXPECT_EQ(GuardHolder::CreatedGuardGuard(), 2);
    const auto holder = instantiate(Template<GuardHolder>("track/guards/boss"), Vec3(0, 0, 200));
    int deaths = 0;
    holder->onDead.add([&] { ++deaths; });
    // Both callbacks are added before the wait, because the holder makes its guard during it. The
    // 777 set here then turns up in the dropped bag.
    holder->onCreateGuard.add([](GuardObject& boss) { boss.MoneyValue = 777; });
    stepSeconds(1.1f);
    holder->getComponentInChildren<GuardObject>()->onShootItem(99, AttackType::Default);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(findObject<MoneyBag>()->Value, 777);
    EXPECT_EQ(GuardHolder::CreatedGuardGuard(), 2);
    shootAt(0, 60, 4);
    EXPECT_EQ(GuardHolder::CreatedGuardGuard(), 1);
}

// Every boss of the guard table is a general at heart: whatever else it changes, it keeps his pay and his gun.
TEST_F(Enemies, EveryBossDropsTheBigBagAndFightsWithTheBossesStats) {
    // Fields reads the members by their serialized names, so renaming one there breaks this test.
    // It wants a mutable object, hence the const_cast, though nothing is written.
    const auto statsOf = [](const GuardObject& guard) {
        const Fields fields = Fields::of(const_cast<GuardObject&>(guard));
        return std::tuple(fields.get<Template<BlockMoney>>("_moneyTemplate").name(), fields.get<float>("_fireRate"),
                          fields.get<float>("_fireRange"));
    };
    loadProps(R"({"name": "Road"})");
    const auto& table = loadAsset<GameDataSO>("progress/game_data")->guardList;
    // The entry with evolveId 0 is the general, whose stats are the measure for the others. They
    // are read from the template itself, without making an instance.
    const auto general = std::ranges::find(table, 0, &GuardData::evolveId);
    ASSERT_NE(general, table.end());
    const auto bossStats = statsOf(dynamic_cast<const GuardObject&>(*general->objectTemplate.operator->()));
    EXPECT_EQ(std::get<0>(bossStats), "track/parts/dropped_money/big_bag");

    std::vector<std::string> bosses;
    for (const GuardData& entry : table) {
        const auto* guard = dynamic_cast<const GuardObject*>(entry.objectTemplate.operator->());
        if (!guard || !guard->isBoss()) continue;
        bosses.push_back(entry.objectTemplate.name());
        EXPECT_EQ(statsOf(*guard), bossStats) << entry.objectTemplate.name();
    }
    // The count keeps the loop from passing on an empty list. A new boss in the table needs a new
    // number here.
    EXPECT_EQ(bosses.size(), 3u) << "the general, the raider and the automaton";
}

TEST_F(Enemies, ACalendarDayEndsWithTheDeathOfItsOwnBoss) {
    loadTrack(R"({"extends": "track/finish", "position": [0, 0, 10]})");
    const Handle<PlayerController> old = player();
    const auto day = goToTestDay("boss", 2);
    ASSERT_TRUE(stepUntil([&] { return !old; }));
    waitForMenu();
    startRun();
    EXPECT_TRUE(stepUntil([&] { return day->isCompleted; }, 15)) << "a starting weapon is enough";
    EXPECT_EQ(findObject<GuardHolder>()->object().child(0).name(), "Automaton(Clone)");
}

TEST_F(Enemies, ATouchCostsAYearAndAPassedTurretIsTakenAway) {
    loadGuards(R"({"extends": "track/guards/brawler", "position": [0, 0, 20]},
                  {"extends": "track/guards/turret", "position": [3.2, 0, 15]},
                  {"extends": "track/cannonball", "position": [0, 0, 45]})");
    EXPECT_LT(findObject<GuardBullet>()->object().position().z, 44);
    startRun();
    runTo(45);
    EXPECT_EQ(penalties, (std::vector{1, 2}));
    // The passed turret can still be found: it was moved far down the road, not destroyed.
    EXPECT_GT(findObject<TurretObject>()->object().position().z, 1000);
}

TEST_F(Enemies, AHordeFillsItsRowsWaitsForTheRunAndStopsInAPause) {
    loadProps(R"({"extends": "track/horde", "position": [0, 0, 25], "with": {"count": 4, "small": 0.6, "health": 3}})");
    const auto horde = findObjects<HoardEnemyController>();
    ASSERT_EQ(horde.size(), 4u);
    stepSeconds(0.3f);
    const Vec3 last = horde[3]->object().position();
    // Rows hold three, at x -2, 0 and 2, so the fourth enemy opens a second row 2.5 behind the
    // first. Nobody has moved yet, as the run hasn't begun.
    EXPECT_EQ(last, Vec3(-2, 0, 27.5f));
    // Unlike a guard, a horde enemy loses the bullet's power: 2.5 leaves 0.5 of its 3 health, and
    // the next bullet takes just that.
    shootAt(2, 25, 1, 2.5f);
    EXPECT_TRUE(horde[2]->isAlive());
    shootAt(2, 25, 1, 0.5f);
    EXPECT_FALSE(horde[2]->isAlive());

    startRun();
    stepSeconds(0.3f);
    GameManager::isPause = true;
    const float paused = horde[3]->object().position().z;
    stepSeconds(0.3f);
    EXPECT_LT(paused, last.z);
    EXPECT_EQ(horde[3]->object().position().z, paused);
    GameManager::isPause = false;
    runTo(30);
    EXPECT_EQ(penalties, (std::vector{1, 1, 1})) << "the runner bounces off until its health is gone";
    EXPECT_FALSE(horde[1]->isAlive());
}

TEST_F(Enemies, ALineHordeStartsRowByRow) {
    loadProps(R"({"extends": "track/horde", "position": [0, 0, 30],
                  "with": {"count": 2, "lines": [3], "spacing": 10, "start": "Line", "distance": 25}})");
    const auto horde = findObjects<HoardEnemyController>();
    startRun();
    // With the runner at 10, the first row is within its distance of 25, being laid at 30. The
    // second, at 40, is still 30 away and hasn't stirred.
    runTo(10);
    EXPECT_LT(horde[0]->object().position().z, 30);
    EXPECT_EQ(horde[1]->object().position().z, 40);
}

TEST_F(Enemies, TheChampionIsWorthThreeSecondsOfFire) {
    loadProps("");
    // A power of 2 every 0.25 seconds makes 8 a second, so three seconds are worth 24. The
    // champion survives 23 and falls to one more. Power and rate are set before it is made, so its
    // health can be drawn from them.
    InstantData::setFirePower(2);
    InstantData::setFireRate(0.25f);
    const auto champion = instantiate(Template<BossEnemyController>("track/champion"), Vec3(0, 0, 60));
    stepSeconds(0.3f);
    shootAt(0, 60, 1, 23);
    EXPECT_TRUE(champion->isAlive());
    shootAt(0, 60);
    EXPECT_FALSE(champion->isAlive());
}

} // namespace
} // namespace ys
