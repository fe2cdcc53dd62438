#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "framework/events/events.h"
#include "meta/building/building_area_prop.h"
#include "support/meta_fixture.h"

namespace ys {

namespace {

using enum BuildingAreaState;

class SettlementTest : public MetaTest {
protected:
    void enterWith(int finishedAreas, int currency = 0) {
        loadTrack();
        finishAreas(finishedAreas);
        saved().currentMetaCurrency = currency;
        enterSettlement();
    }

    void buildUntilOverview() {
        holdBuildButton(true);
        ASSERT_TRUE(stepUntil([] { return state() == MetaGameState::None; }));
        holdBuildButton(false);
        stepSeconds(1);
    }

    int reports(std::string_view text) {
        return int(
            std::ranges::count_if(outbox("publisher"), [&](const auto& line) { return line.find(text) != line.npos; }));
    }

    static MaterialRef look(BuildingArea& area) {
        return area.getComponentInChildren<Building>()->getComponent<MeshRenderer>()->sharedMaterial();
    }

    static int fires() {
        return int(std::ranges::count_if(findObjects<ParticleSystem>(), [](const auto& system) {
            return system->object().name() == "Fire" && system->isEmitting();
        }));
    }
};

TEST_F(SettlementTest, NewSaveOpensTheFirstAreaOfTenSettlements) {
    enterWith(0);
    EXPECT_EQ(state(), MetaGameState::None);
    EXPECT_TRUE(shows("1. Sunny Acres"));
    EXPECT_TRUE(shows("100"));
    ASSERT_GE(saved().settlementSaveDatas.size(), 10u);
    for (const auto& settlement : saved().settlementSaveDatas) EXPECT_EQ(settlement->buildingAreas.size(), 5u);
    EXPECT_EQ(area(0, 0).State(), Unlocked);
    EXPECT_EQ(look(area(0, 1)), world().GetSettlementById(0)->Data()->lockedMaterial);

    EXPECT_EQ(world().GetSettlementById(-5)->TotalCurrencyRequirement(), 1500);
    EXPECT_EQ(world().GetSettlementById(1)->TotalCurrencyRequirement(), 2250);
    EXPECT_EQ(area(2, 3).CurrencyRequirement(), 750);
    EXPECT_FALSE(world().SelectSettlement(0));
}

TEST_F(SettlementTest, PendingWorkComesInOrder) {
    enterWith(1);
    const auto attack = saved().receivedAttackSaveDatas.add({});
    saved().currentMetaCurrency = 5;
    saved().AddBullet(MetaMagazineBulletType::Normal);
    const auto afterReturning = [] {
        MetaGameManager::instance()->setState(MetaGameState::None);
        return state();
    };
    EXPECT_EQ(afterReturning(), MetaGameState::ReceivedAttacks);
    attack->isSeen = true;
    EXPECT_EQ(afterReturning(), MetaGameState::Build);
    saved().currentMetaCurrency = 0;
    EXPECT_EQ(afterReturning(), MetaGameState::MagazineLoader);
}

TEST_F(SettlementTest, HoldingBuildsOnIntoTheNextSettlement) {
    enterWith(4, 550);
    ASSERT_EQ(state(), MetaGameState::Build);
    EXPECT_EQ(saved().Currency(), 550); // nothing without the button
    buildUntilOverview();

    EXPECT_EQ(saved().Currency(), 0);
    EXPECT_EQ(saved().currentSettlementId, 1);
    EXPECT_EQ(area(0, 4).State(), Finished);
    EXPECT_EQ(area(1, 0).CurrentMetaCurrency(), 50);
    EXPECT_NEAR(look(area(1, 0))->getFloat("_Progress"), 0.25f, 0.01f);
    EXPECT_TRUE(shows("2. Dusty Gulch"));
    EXPECT_EQ(reports("meta_base_upgraded"), 1);

    // A second build in the same visit reports only its own units.
    saved().setCurrency(7);
    MetaGameManager::instance()->setState(MetaGameState::None);
    stepSeconds(1);
    buildUntilOverview();
    EXPECT_EQ(reports("meta_building"), 3);
    EXPECT_EQ(reports(":-7,"), 1);
}

TEST_F(SettlementTest, TheLastAreaOfAllEndsTheBuildAndKeepsTheRest) {
    loadTrack();
    finishAreas(49);
    saved().settlementSaveDatas.back()->buildingAreas.add({Damaged, 2290});
    saved().currentMetaCurrency = 25;
    enterSettlement();
    EXPECT_EQ(fires(), 1);
    buildUntilOverview();
    EXPECT_EQ(fires(), 0);
    EXPECT_EQ(saved().Currency(), 15);
    EXPECT_EQ(saved().currentSettlementId, 9);
    EXPECT_FALSE(world().CanBuild());
}

TEST_F(SettlementTest, QuittingInTheMiddleOfAnAreaLosesNothing) {
    enterWith(0, 90);
    holdBuildButton(true);
    ASSERT_TRUE(stepUntil([] { return saved().Currency() <= 60; }));
    const int left = saved().Currency();
    boot();
    EXPECT_EQ(saved().Currency(), left);
    EXPECT_EQ(saved().settlementSaveDatas.at(0)->buildingAreas.at(0)->currency, 90 - left);
}

TEST_F(SettlementTest, EnteringAStateAgainKeepsItsPanelAndOneRoutine) {
    enterWith(0, 90);
    MetaGameManager::instance()->setState(MetaGameState::Build);
    stepSeconds(1);
    ASSERT_TRUE(hasButton("Build"));
    holdBuildButton(true);
    step(20);
    EXPECT_NEAR(saved().Currency(), 70, 1); // one unit a frame
}

TEST_F(SettlementTest, SelectorBrowsesTheChainAndComesBack) {
    enterWith(0);
    tapButton("MainPanel/Settlements");
    for (int id = 1; id < world().SettlementCount(); ++id) {
        tapButton("Next");
        EXPECT_TRUE(shows(world().numberedTitle(id)));
    }
    stepSeconds(1);
    EXPECT_FALSE(hasButton("Next"));
    EXPECT_TRUE(hasButton("Previous"));
    EXPECT_GT(findObjectNamed("CameraTarget")->position().x, 100);
    tapButton("BACK");
    stepSeconds(1);
    EXPECT_EQ(findObjectNamed("CameraTarget")->position().x, 0);
    EXPECT_EQ(saved().currentSettlementId, 0);
}

TEST_F(SettlementTest, DamageEmptiesUnlockedAreasAndSetsThemAlight) {
    enterWith(3);
    Settlement& settlement = *world().GetCurrentSettlement();
    EXPECT_TRUE(settlement.ReceiveDamage(0, true).empty());
    EXPECT_TRUE(world().GetSettlementById(1)->ReceiveDamage(100, true).empty());

    const auto damaged = settlement.ReceiveDamage(250, true);
    EXPECT_EQ(settlement.TotalNeedCurrency(), 900 + 250);
    EXPECT_EQ(fires(), int(damaged.size()));
    for (const auto& hit : damaged) {
        EXPECT_EQ(hit->State(), Damaged);
        EXPECT_TRUE(hit == damaged.back() || hit->CurrentMetaCurrency() == 0);
    }
    EXPECT_EQ(settlement.ReceiveDamage(9999, true).size(), 4u);
    EXPECT_EQ(area(0, 4).State(), Locked);

    // The fires go and come back with the world, as in a battle.
    world().object().setActive(false);
    EXPECT_EQ(fires(), 0);
    world().object().setActive(true);
    EXPECT_EQ(fires(), 4);
}

TEST_F(SettlementTest, ACopyKeepsItsCostsAndSharesNoDamage) {
    enterWith(1);
    for (const int id : {0, 2}) { // partly built, and locked
        const auto original = world().GetSettlementById(id);
        const auto copy = instantiate(original);
        copy->LoadDefault();
        for (const auto& plot : copy->Areas()) plot->Finish();
        stepSeconds(2);
        EXPECT_EQ(copy->TotalCurrencyRequirement(), original->TotalCurrencyRequirement());
        EXPECT_EQ(look(*copy->Areas()[4])->getFloat("_Progress"), 1);
        copy->ReceiveDamage(9999, true);
        stepSeconds(2);
        EXPECT_EQ(look(*copy->Areas()[0])->getFloat("_Progress"), 0);
        EXPECT_EQ(look(area(0, 0))->getFloat("_Progress"), 1);
    }
}

TEST_F(SettlementTest, VillagersWalkAgainAfterABattleAndFallWithTheirArea) {
    enterWith(2);
    const auto villager = [](int index) { return area(0, index).getComponentInChildren<Animator>(); };
    world().object().setActive(false);
    step();
    world().object().setActive(true);
    const Vec3 start = villager(0)->object().position();
    ASSERT_TRUE(stepUntil([&] { return glm::distance(villager(0)->object().position(), start) > 1; }));

    area(0, 0).setState(Damaged);
    EventBus::dispatch(WorldManager::instance(), Events::ON_META_BATTLE_AREA_DAMAGE, Handle<BuildingArea>(area(0, 0)));
    const Vec3 fell = villager(0)->object().position();
    stepSeconds(1);
    EXPECT_TRUE(villager(0)->isInState("dead"));
    EXPECT_EQ(villager(0)->object().position(), fell);
    EXPECT_FALSE(villager(1)->isInState("dead"));
}

} // namespace

} // namespace ys
