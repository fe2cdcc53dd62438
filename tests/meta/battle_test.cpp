/*
 * Checks the rules of a battle as plain functions and then plays whole battles through the
 * buttons. In the played ones, remote values fix or cancel the damage, a magazine is written into
 * the save and the settlement is entered. Each shot is then followed until its state has passed,
 * because bullets, currency and rewards change at different moments. Results are read from the
 * save, the inventory, the screen and the records sent to the publisher. The last test quits in
 * mid-battle and boots again to compare what survived.
 */
#include "battle_fixture.h"
#include "meta/battle/battle_rules.h"
#include "meta/battle/ui_battle_progress.h"
#include "meta/revolver/magazine_lock_chain.h"
#include "meta/revolver/meta_magazine_controller.h"
#include "platform/preferences.h"
#include "progress/inventory/inventory_manager.h"

namespace ys {

using enum MetaRewardType;

using BattleRulesTest = GameTest;

TEST_F(BattleRulesTest, DamageFollowsTheBulletAndTheLead) {
    using enum MetaMagazineBulletType;
    boot();
    struct Case {
        const char* text;
        MetaMagazineBulletType type;
        int lead, least, most;
    };
    // The text gives percentages of the total, so "7,11" of 1000 is 70 to 110. Each step of lead
    // changes that by a fifth: a lead of 3 multiplies by 1.6 (112 to 176), -3 by 0.4 (28 to 44),
    // and -9 would go below zero and is held at 0. Unreadable text falls back to 7 and 11, and
    // rockets have a range of their own.
    for (const Case& c : {Case{"7,11", Normal, 0, 70, 110},
                          {"7,11", Rocket, 0, 230, 260},
                          {"7,11", Normal, 3, 112, 176},
                          {"7,11", Normal, -3, 28, 44},
                          {"7,11", Normal, -9, 0, 0},
                          {" 1 , 2 ", Normal, 0, 10, 20},
                          {"lots", Normal, 0, 70, 110}}) {
        remote("meta_bullet_damage_text", c.text);
        // 200 rolls come close enough to both ends of the range for a tolerance of 3.
        std::vector<int> rolls(200);
        for (int& roll : rolls) roll = rollShotDamage(c.type, 1000, c.lead);
        EXPECT_NEAR(std::ranges::min(rolls), c.least, 3) << c.text << " " << c.lead;
        EXPECT_NEAR(std::ranges::max(rolls), c.most, 3) << c.text << " " << c.lead;
    }
}

TEST_F(BattleRulesTest, OpponentsHaveShieldsFromLevelTwenty) {
    boot();
    std::array<int, 4> counts{};
    for (int i = 0; i < 4000; ++i) {
        ASSERT_EQ(rollOpponentShields(19), 0);
        ++counts.at(rollOpponentShields(20));
    }
    // 25.5 percent have one shield and 4.5 percent two, so 30 percent have some. The tolerances
    // are a little over three standard deviations of 4000 draws.
    EXPECT_NEAR(counts[1], 4000 * 0.255, 90);
    EXPECT_NEAR(counts[2], 4000 * 0.045, 45);
    EXPECT_EQ(counts[3], 0);
}

TEST(BattleRules, RewardsAreDrawnByWeightAndSummedByKind) {
    const MetaBattleRewardList row{0.5f, {{Shield, 30, 1}, {Money2x, 10, 100}}};
    int shields = 0;
    // Weights of 30 and 10 give the shield three draws in four, about 750 of 1000.
    for (int i = 0; i < 1000; ++i) shields += drawReward(row, 25, false).Type == Shield;
    EXPECT_NEAR(shields, 750, 50);
    // Passing true rules shields out: the mixed row has to give money, and a row with nothing but
    // a shield gives None.
    EXPECT_EQ(drawReward(row, 25, true).Value, 300);
    EXPECT_EQ(drawReward({0.5f, {{Shield, 1, 1}}}, 25, true).Type, None);

    // The doubled kinds are added to their plain ones, 50 + 20 = 70 money. The shield lacks the
    // flag that the others carry and is left out, so two entries remain.
    const auto loot =
        summariseLoot({{Money2x, 50, {}, true}, {Skipit2x, 2, {}, true}, {Money, 20, {}, true}, {Shield, 1}});
    EXPECT_EQ(loot.size(), 2u);
    EXPECT_EQ(lootValue(loot, Money), 70);
    EXPECT_EQ(lootValue(loot, Skipit), 2);
}

TEST_F(BattleTest, LoaderPutsNewBulletsAndAReplacingRocketIntoTheirSlots) {
    enterWith("bbbbbb", [] {
        // Slot 5 is saved but not yet loaded, and slot 2 has become a rocket that still remembers
        // the normal bullet it replaces. On entering, the magazine shows the old state, and the
        // loader then brings both up to date.
        saved().magazineSaveDatas[5]->isLoaded = false;
        *saved().magazineSaveDatas[2] = {2, MetaMagazineBulletType::Rocket, MetaMagazineBulletType::Normal};
    });
    const auto magazine = MetaMagazineController::instance();
    EXPECT_EQ(state(), MetaGameState::MagazineLoader);
    EXPECT_EQ(magazine->GetBullet(2)->BulletType(), MetaMagazineBulletType::Normal);
    EXPECT_FALSE(magazine->GetBullet(5));

    waitFor(MetaGameState::None);
    EXPECT_EQ(magazine->GetBullet(2)->BulletType(), MetaMagazineBulletType::Rocket);
    // Six, not seven: the replaced bullet must be gone and not left under the rocket.
    EXPECT_EQ(magazine->getComponentsInChildren<MetaMagazineBullet>().size(), 6u);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_LT(length(magazine->GetBullet(slot)->object().position() - magazine->GetSlotById(slot)->position()),
                  0.01f);
}

TEST_F(BattleTest, ShieldsAbsorbShotsAndDestroyingEverythingPaysTheWholeTrack) {
    // Equal bounds and a factor of 0 make each hit exactly 70 percent, and each reward has a
    // single candidate, so nothing is left to chance.
    remote("meta_bullet_damage_text", "70,70");
    remote("meta_bullet_damage_settlement_factor_float", "0");
    remote("meta_battle_rewards_data_json", R"([
        {"targetProgress": 0.5, "items": [{"rewardType": 3, "probability": 1, "value": 200}]},
        {"targetProgress": 0.8, "items": [{"rewardType": 5, "probability": 1, "value": 2}]},
        {"targetProgress": 0.9, "items": [{"rewardType": 6, "probability": 1, "value": 25}]},
        {"targetProgress": 1, "items": [{"rewardType": 1, "probability": 1, "value": 1}]}])");
    enterWith("bbbbb");
    const float money = InventoryManager::money();
    findOpponent();
    // Replaces whatever shields this opponent came with, so that exactly the first shot is
    // absorbed. That shot still costs a bullet but brings neither damage nor currency.
    battle().OpponentPlayerData.shieldCount = 1;
    const auto opponent = battle().OpponentSettlement();
    const int pay = payForDamage(ceilToInt(opponent->TotalCurrencyRequirement() * 0.7f));

    shoot();
    EXPECT_EQ(bullets(), 4);
    EXPECT_EQ(opponent->Progress(), 1);
    EXPECT_EQ(saved().Currency(), 0);

    shoot();
    EXPECT_EQ(saved().Currency(), pay);
    EXPECT_NEAR(findObject<UIRewardableProgressBar>()->Progress(), 0.7f, 0.01f);
    // 70 percent passes just the first target, 0.5, which pays the 200 money.
    EXPECT_EQ(InventoryManager::money(), money + 200);

    tapButton("Shoot");
    ASSERT_TRUE(stepUntil([] { return battle().State() == MetaBattleState::None; }));
    tapButton("Shoot"); // there is nothing left to hit
    ASSERT_TRUE(stepUntil([] { return hasButton("Continue"); }));
    EXPECT_TRUE(shows("VICTORY!"));
    EXPECT_EQ(bullets(), 2);
    // The last hit finds 30 percent standing but pays for its full 70, hence twice the pay. It
    // also passes the other three targets, which add the 25 currency, two skips and a shield.
    EXPECT_EQ(saved().Currency(), 2 * pay + 25);
    EXPECT_EQ(saved().currentShieldCount, 1);
    EXPECT_NE(storedSave().find(R"("currentShieldCount":1)"), std::string::npos);
    EXPECT_EQ(InventoryManager::skipItCount(), 2);
    EXPECT_EQ(InventoryManager::money(), money + 200);
    EXPECT_TRUE(reported({"meta_battle_win", "no_bullet_left"}));

    tapButton("Continue");
    waitFor(MetaGameState::Build);
    step();
    // The opponent's settlement is destroyed on the way back, and the player's own finished area
    // is there again.
    EXPECT_FALSE(opponent);
    EXPECT_EQ(area(0, 0).State(), BuildingAreaState::Finished);
}

TEST_F(BattleTest, OneVideoRefillsTheEmptyRevolverAndHarmlessShotsStillEndTheBattle) {
    remote("meta_bullet_damage_text", "0,0");
    remote("meta_battle_rewarded_bullet_count_integer", "9");
    enterWith("b");
    findOpponent();
    shoot();
    EXPECT_TRUE(shows("GET FREE"));
    EXPECT_TRUE(findObject<MagazineLockChain>());

    // The refill button grants the bullets and fires at once. Nine are asked for but the revolver
    // holds six, so five remain after this shot.
    shoot("Refill");
    ASSERT_EQ(bullets(), 5);
    while (bullets() > 0) shoot();
    // The video is offered once per battle: when the refilled revolver is empty, the result
    // follows.
    ASSERT_TRUE(stepUntil([] { return hasButton("Continue"); }));
    EXPECT_TRUE(shows("DEFEAT"));
    EXPECT_EQ(saved().Currency(), 0);
    EXPECT_TRUE(reported({"meta_battle_lose", "rewarded_claimed"}));

    tapButton("Continue");
    tapButton("Battle");
    // With no bullets the button does not start another search.
    EXPECT_EQ(state(), MetaGameState::None);
}

// The offer of a video that never loaded is reported as often as the button looks at it, once a second.
TEST_F(BattleTest, FreeBulletsThatWereNeverReadyAreReportedAtEveryLook) {
    setting("adOutcome", "none");
    remote("meta_bullet_damage_text", "0,0");
    enterWith("b");
    const auto notReady = [this] {
        return std::ranges::count_if(outbox("publisher"), [](const std::string& line) {
            return line.find("ad_is_not_ready") != line.npos && line.find("battle_shoot") != line.npos;
        });
    };
    findOpponent();
    stepSeconds(2);
    EXPECT_EQ(notReady(), 0) << "nothing is offered while there are bullets";

    shoot();
    ASSERT_TRUE(shows("GET FREE"));
    // Reports may already have come in while the shot played out, so just the difference counts.
    // Three seconds hold at least two looks, wherever in its second the button happens to be.
    const auto before = notReady();
    stepSeconds(3);
    EXPECT_GE(notReady() - before, 2);
}

TEST_F(BattleTest, FirstVariationSellsShotsInThreesAndEndsWithTheLastBullet) {
    remote("meta_battle_variation_integer", "0");
    enterWith("bbbb");
    findOpponent();
    for (int i = 0; i < 3; ++i) shoot();
    EXPECT_FALSE(hasButton("Shoot"));
    // After three shots the plain button is gone although one bullet is left. The refill button
    // releases that bullet, and with it spent the battle goes to its results without another
    // offer.
    shoot("Refill");
    EXPECT_EQ(bullets(), 0);
    EXPECT_TRUE(stepUntil([] { return battle().State() == MetaBattleState::Results; }));
}

TEST_F(BattleTest, LeavingRightAfterAHitStillCountsTheRewardThatItReaches) {
    remote("meta_rocket_damage_text", "45,45");
    enterWith("rr");
    findOpponent();
    tapButton("Shoot");
    // The test does not wait for the shot to land. The hit must still be counted, since its 45
    // percent reaches a reward and turns the departure into a victory.
    tapButton("Leave");
    ASSERT_TRUE(stepUntil([] { return hasButton("Continue"); }));
    EXPECT_TRUE(shows("VICTORY!"));
    EXPECT_TRUE(reported({"meta_battle_win", "leave_button_clicked"}));
    EXPECT_EQ(bullets(), 1);
}

/// Seconds after the trigger is pulled: the spin, the flight, the landing, the icons and the wait for the result.
class QuitInBattleTest : public BattleTest, public testing::WithParamInterface<float> {};

TEST_P(QuitInBattleTest, LosesNoBulletNorCurrencyAndLeavesTheOwnSettlementWhole) {
    enterWith("bbr");
    findOpponent();
    tapButton("Shoot");
    stepSeconds(GetParam());
    // Taken at the moment of quitting, so whatever the save says by then is what must come back.
    // The local name hides the fixture's function, which therefore has to be called with its class
    // name.
    const int currency = saved().Currency(), bullets = BattleTest::bullets();
    const float money = InventoryManager::money();
    // The first launch ran below the settlement's level; the next is not to be taken for a new player's.
    Preferences::setInt("META_BULLET_GIVEN", 1);
    quit();

    boot();
    // The money is read through the inventory manager, which does not exist until some steps after
    // booting.
    ASSERT_TRUE(stepUntil([] { return InventoryManager::registeredInstance() != nullptr; }));
    EXPECT_EQ(saved().Currency(), currency);
    EXPECT_EQ(BattleTest::bullets(), bullets);
    EXPECT_EQ(InventoryManager::money(), money);
    enterSettlement();
    EXPECT_EQ(area(0, 0).State(), BuildingAreaState::Finished);
    // Each saved bullet must also appear in the revolver, so a shot cut short neither loses nor
    // duplicates one.
    EXPECT_EQ(MetaMagazineController::instance()->getComponentsInChildren<MetaMagazineBullet>().size(),
              std::size_t(bullets));
}

INSTANTIATE_TEST_SUITE_P(Moments, QuitInBattleTest, testing::Values(0.5f, 2.4f, 3.1f, 3.4f, 4.2f, 6));

} // namespace ys
