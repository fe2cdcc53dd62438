#include "battle_fixture.h"
#include "meta/attacks/flag_controller.h"
#include "meta/battle/settlement_shield.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/math_so.h"

namespace ys {

using enum MetaAttackType;
using ReceivedAttacksTest = BattleTest;

TEST_F(ReceivedAttacksTest, ReplayTakesDomesDownAndCountsWhatFindsNoFlag) {
    enterWith("", [] {
        saved().currentShieldCount = 1;
        for (const auto type : {Success, BrokeShield, Success, Failed, BrokeShield, Success, Success, Success})
            addAttack("Ada", type, false);
        addAttack("Tomorrow", Success, false).time *= 2;
    });
    const auto settlement = world().GetCurrentSettlement();
    EXPECT_EQ(settlement->ShieldController()->count(), 3);
    EXPECT_FALSE(hasButton("Continue"));

    ASSERT_TRUE(stepUntil([] { return hasButton("Continue"); }));
    EXPECT_EQ(settlement->ShieldController()->count(), 1);
    EXPECT_EQ(settlement->getComponentsInChildren<PlayerFlag>().size(), 4u); // those of broken shields fold away
    EXPECT_TRUE(shows("LOOTED 40"));
    EXPECT_FALSE(shows("FAILED"));
    EXPECT_TRUE(shows("And 2 more attacks"));
    for (const auto& attack : saved().receivedAttackSaveDatas) EXPECT_EQ(attack->isSeen, attack->playerName == "Ada");

    tapButton("Continue");
    EXPECT_EQ(state(), MetaGameState::None);
    EXPECT_EQ(settlement->ShieldController()->count(), 0);
}

TEST_F(ReceivedAttacksTest, MoneyPaysOneRevengeAgainstTheAttacker) {
    enterWith("bbb", [] { addAttack("Ada", Success, true); });
    const int cost = loadAsset<MathSO>("progress/math")->GetRevengeCost();
    ASSERT_GT(cost, 0);
    InventoryManager::addMoney(float(cost + 1) - InventoryManager::money());
    tapButton("Attacks");
    EXPECT_EQ(saved().GetNewAttacksCount(), 0);
    tapButton("Pay");
    EXPECT_EQ(InventoryManager::money(), 1);
    waitFor(MetaGameState::Fighting);
    EXPECT_EQ(battle().OpponentPlayerData.userItem.username, "Ada");
    EXPECT_TRUE(reported({"meta_revenge_battle_started", R"("money")"}));

    tapButton("Leave");
    tapButton("Continue");
    EXPECT_TRUE(reported({"meta_revenge_battle_lose"}));
    tapButton("Attacks");
    stepSeconds(1);
    EXPECT_TRUE(shows("AVENGED"));
    EXPECT_FALSE(hasButton("Pay"));
}

TEST_F(ReceivedAttacksTest, WithTooFewBulletsATicketPaysInPlaceOfMoneyAndFillsTheRevolver) {
    enterWith("b", [] { addAttack("Ada", Failed, true); });
    InventoryManager::addMoney(100'000);
    InventoryManager::addSkipitTicket(2);
    const float money = InventoryManager::money();
    tapButton("Attacks");
    tapButton("Pay");
    waitFor(MetaGameState::Fighting);
    EXPECT_EQ(InventoryManager::money(), money);
    EXPECT_EQ(InventoryManager::skipItCount(), 1);
    EXPECT_EQ(bullets(), 3);
    EXPECT_EQ(battle().OpponentPlayerData.rewardedBulletCount, 2);
    EXPECT_EQ(battle().OpponentPlayerData.battleType, BattleType::CounterAttack);
    EXPECT_TRUE(saved().receivedAttackSaveDatas[0]->isBattleFinished);
    EXPECT_TRUE(
        reported({"meta_revenge_battle_started", R"("entrance_fee":"rewarded")", R"("bullet_source":"rewarded")"}));
}

} // namespace ys
