/*
 * Drives the battle pass, chests, calendar, shop, offers, eras and leaderboard through their
 * managers and checks what lands in the player's saved data. A test that needs remote settings
 * plants them before start(), then calls the manager and reads the result through Inventory,
 * saved() or backpack(). The managers are shared instances, so one step changes what the later
 * steps of the same test see. The era tests edit saved levels by hand and call initialize()
 * afterwards, the step that turns those levels into pet and ultimate rows.
 */
#include "engine/content/fields.h"
#include "progress/battle_pass/battle_pass_manager.h"
#include "progress/calendar/calendar_manager.h"
#include "progress/definitions/game_data.h"
#include "progress/eras/casual_manager.h"
#include "progress/inventory/inventory_items.h"
#include "progress/leaderboard/leaderboard_manager.h"
#include "progress/rewards/rewards_manager.h"
#include "progress/shop/shop_manager.h"
#include "progress/stats/instant_data.h"
#include "services/publisher/marlune.h"
#include "support/progress_fixture.h"

#include <limits>

namespace ys {

using LiveFeatures = ProgressTest;

// A completed level is worth 10 points and an unknown score key nothing, so the row stands at 10
// before the large add.
TEST_F(LiveFeatures, ThePassGainsOneLevelAnAddAndEndsWithAFullBar) {
    start();
    const auto pass = BattlePassManager::instance();
    ASSERT_EQ(pass->BattlePassState(), BattlePassState::Running);
    pass->addPassScore(BattlePassScoreKey::LEVEL_COMPLETED);
    pass->addPassScore("unknown");
    const auto row = Inventory::getActivePassData();
    EXPECT_EQ(row->passScore, 10);

    // One add raises the pass by one level at most, however many points it brings. The price of
    // level 0 is taken from 100,010 and the rest stays on the row for later adds.
    Inventory::addBattlePassScore(100'000);
    EXPECT_EQ(row->passLevel, 1);
    EXPECT_EQ(row->passScore, 100'010 - pass->getScore(0));
    // Adds of a single point release the carried score level by level. Going from 1 to 30 takes 29
    // of the 50; the remaining ones must leave the level alone and hold the score at the full bar
    // instead of letting it grow.
    for (int i = 0; i < 50; ++i) Inventory::addBattlePassScore(1);
    EXPECT_EQ(row->passLevel, 30);
    EXPECT_EQ(row->passScore, pass->getScore(row->passLevel));

    const BattlePassData& data = pass->BattlePassData();
    // The start moment itself already counts as Running, and one unit earlier is still Notice.
    EXPECT_EQ(data.stateAt(data.startTimestamp - 1), BattlePassState::Notice);
    EXPECT_EQ(data.stateAt(data.startTimestamp), BattlePassState::Running);
    // Applying the state of the finish moment must also take away the active row, so callers have
    // to expect null once the pass is over.
    pass->setBattlePassState(data.stateAt(data.finishTimestamp));
    EXPECT_EQ(Inventory::getActivePassData(), nullptr);
}

// Adding 10 to the largest int would overflow. The sum has to stop at the limit before the level's
// price is taken off, which is why the expected rest is the limit less getScore(0), without the
// 10.
TEST_F(LiveFeatures, APassScoreAtTheIntegerLimitStillGainsTheLevel) {
    start();
    const auto pass = BattlePassManager::instance();
    const auto row = Inventory::getActivePassData();
    row->passScore = std::numeric_limits<int>::max();
    Inventory::addBattlePassScore(10);
    EXPECT_EQ(row->passLevel, 1);
    EXPECT_EQ(row->passScore, std::numeric_limits<int>::max() - pass->getScore(0));
}

// The two chests contain each other, so paying must not follow the loop. The gold chest holds the
// wooden one twice, which gives 2 x 150 = 300 money; the text "lots" and the unknown item add
// nothing and do not stop the entries after them. Values may be written as text ("2") or as a
// number (7).
TEST_F(LiveFeatures, AChestPaysAllButItsBadEntries) {
    remote("rewards_chest_data_json", R"([
        {"chestScriptId": "chest_gold", "items": [{"scriptItemId": "chest_wood"}, {"scriptItemId": "chest_wood"},
            {"scriptItemId": "money", "value": "lots"}, {"scriptItemId": "nothing", "value": "1"},
            {"scriptItemId": "skipit", "value": "2"}, {"scriptItemId": "meta_currency", "value": 7}]},
        {"chestScriptId": "chest_wood", "items": [{"scriptItemId": "chest_gold"},
            {"scriptItemId": "money", "value": "150"}]}])");
    start();
    const auto rewards = RewardsManager::instance();
    rewards->Initialize();
    rewards->GiveRewardItem(rewards->GetRewardItemById("chest_gold"));
    EXPECT_EQ(Inventory::money(), 300);
    EXPECT_EQ(Inventory::skipItCount(), 2);
    EXPECT_EQ(Inventory::getMetaCurrency(), 7);
    // The remote list has no silver chest, yet its contents must still be there: a remote list
    // does not empty the chests it leaves out.
    EXPECT_FALSE(rewards->GetRewardItemById("chest_silver").as<ChestRewardItemSO>()->contentItemsJson.empty());
    // Placeholders count from zero, so {1} has no value when a single one is given. The result is
    // an error text in place of an exception.
    EXPECT_EQ(formatItemValue("{1}", {5}), "[FORMAT_ERROR({1})]");
}

TEST_F(LiveFeatures, AMonthPlaysTheFirstListThatExists) {
    Content::provide("data/calendar/spring", R"({"type": "CalendarLevelListSO", "id": "spring"})");
    // March has two entries: the first names a list that does not exist, so the second one
    // decides. April is written without its leading zero, and the lookup for that month falls
    // through to the default list.
    remote("calendar_data_json", R"({"monthJsonDatas": [{"date": "4.2025", "levelListId": "spring"},
        {"date": "03.2025", "levelListId": "gone"}, {"date": "03.2025", "levelListId": "spring"}]})");
    start();
    const auto calendar = CalendarManager::instance();
    // Puts the spring list among those the manager knows, in the same way as its content would be
    // read.
    readValue(Document::parse(R"({"_levelList": ["calendar/spring"]})", "test").root(), *calendar);
    EXPECT_EQ(calendar->GetLevelList(calendar->CurrentDate())->id, "spring");
    EXPECT_EQ(calendar->GetLevelList(DateTime::fromDate(2025, 4, 1))->id, "default");
}

TEST_F(LiveFeatures, TheShopHidesWhatIsOwnedReachedOrNotYetEarned) {
    start();
    const auto shop = ShopManager::instance();
    // Leaving out needs means that the product states no dependencies, which is different from
    // stating an empty list: the empty list hides the product.
    const auto shows = [&](const char* id, std::optional<std::vector<std::string>> needs = {}) {
        return shop->CheckShopProductCondition({.enabled = true, .id = id, .dependencies = needs});
    };
    // A weapon is on sale only while its year is still ahead, so at 1870 the weapon of 1870 itself
    // is already hidden.
    InstantData::setYear(1870);
    EXPECT_FALSE(shows("weapon_1870"));
    EXPECT_TRUE(shows("weapon_1940"));
    EXPECT_FALSE(shows("money_small", std::vector<std::string>()));
    EXPECT_FALSE(shows("money_small", std::vector<std::string>(1, "no_ads")));
    // Ownership is recorded with the prefix "offer_", while dependencies name the bare product id.
    // Owning no_ads unlocks money_small and hides no_ads itself; money_small stays on sale
    // although it was bought too.
    saved().purchasedOfferIds = {"offer_no_ads", "offer_money_small"};
    EXPECT_TRUE(shows("money_small", std::vector<std::string>(1, "no_ads")));
    EXPECT_FALSE(shows("no_ads"));

    EXPECT_TRUE(shop->CheckAddItemCondition({"skipit"}));
    Inventory::GiveUnlimitedInventoryItem<SkipitTicketItemSO>();
    EXPECT_FALSE(shop->CheckAddItemCondition({"skipit"}));
}

TEST_F(LiveFeatures, AnOfferWithoutItsPopupDoesNotHoldTheRun) {
    start();
    Marlune::LevelStarted(50, "");
    const auto offer =
        ShopManager::instance()->start(ShopManager::RunLogicPopupOfferMetaDataRoutine(OfferTriggerPoint::LevelLoaded));
    // The routine has to end by itself even though no popup can answer it. The log line checked
    // below tells this from a routine that ended without reaching its offer.
    EXPECT_TRUE(stepUntil([&] { return !offer.running(); }, 2));
    EXPECT_EQ(logged("Returning Offer data"), 1);
}

TEST_F(LiveFeatures, ErasGiveTheFirstPetAndUltimateAndOfferTheRest) {
    start();
    const auto casual = CasualManager::instance();
    saved().permanentYear = 89;
    saved().petLevel = 2;
    casual->initialize();

    ASSERT_EQ(backpack().petSaveDatas.size(), 2u);
    // The saved pet level counts from zero and the row's level from one, so 2 becomes level 3 on
    // the first pet. The second pet is only offered, at level 1.
    EXPECT_EQ(toJson(backpack().petSaveDatas), R"([{"id":"cannon","level":3,"isClaimed":true,"offerEnabled":false},)"
                                               R"({"id":"double","level":1,"isClaimed":false,"offerEnabled":true}])");
    EXPECT_TRUE(backpack().GetOrCreateUltimateSaveDataById("fire_rate")->isClaimed);
    EXPECT_TRUE(backpack().GetOrCreateUltimateSaveDataById("damage")->offerEnabled);

    // Reaching 1890 opens the offer for the shotgun. The cannon was claimed above, so it gets
    // none.
    Inventory::onBoughtYear(1890);
    EXPECT_EQ(Inventory::getYearAtLevel(), 1890);
    EXPECT_TRUE(backpack().GetOrCreatePetSaveDataById("shotgun")->offerEnabled);
    EXPECT_FALSE(backpack().GetOrCreatePetSaveDataById("cannon")->offerEnabled);

    // A year before the first era gives null and sets the index to -1. The last era has no end, so
    // its range runs up to the largest int.
    int index = 0;
    EXPECT_EQ(casual->GetEraByYear(1799, &index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(casual->GetWeaponEraYearRange(*casual->GetEraByYear(1849)), std::pair(1820, 1850));
    EXPECT_EQ(casual->GetWeaponEraYearRange(*casual->GetEraByYear(5000)).second, std::numeric_limits<int>::max());
}

// The row's level is the saved one plus one, which would overflow here. It must come out as the
// highest level, 6, and a further upgrade must bring the saved number back to the maximum.
TEST_F(LiveFeatures, ASavedPetLevelAtTheIntegerLimitGivesTheHighestLevel) {
    start();
    saved().permanentYear = 89;
    saved().petLevel = std::numeric_limits<int>::max();
    CasualManager::instance()->initialize();
    EXPECT_EQ(backpack().GetOrCreatePetSaveDataById("cannon")->level, 6);

    Inventory::upgradeNextPet();
    EXPECT_EQ(saved().petLevel, GameData::maxPetLevel());
}

TEST_F(LiveFeatures, ALeagueKeepsItsPlayersForADay) {
    start();
    const auto board = LeaderboardManager::instance();
    // Sets the board up again on each call, so equal tables mean that the same players were drawn
    // anew and not that old rows were kept.
    const auto table = [&] {
        board->initialize();
        std::vector<std::pair<std::string, float>> rows;
        for (const auto& row : board->LeaderboardItems()) rows.emplace_back(row.username, row.score);
        return rows;
    };
    const auto today = table();
    EXPECT_EQ(today.size(), 60u);
    // Ranks count from zero and index LeaderboardItems() directly: 59 is the last of 60.
    EXPECT_EQ(board->CurrentRank, 59);
    EXPECT_EQ(table(), today);
    advanceClock(24 * 3600);
    EXPECT_NE(table(), today);

    Inventory::addLeaderboardScore(100);
    EXPECT_NEAR(board->CurrentRank, 29, 1);
    EXPECT_TRUE(board->LeaderboardItems()[board->CurrentRank].isMe);
    EXPECT_EQ(board->LeaderboardItemsForNavigation().size(), 60u);

    Inventory::addLeaderboardScore(1'000'000);
    // The range is a hundred rows wide wherever the player stands, and it has to contain the
    // player: 149 falls in 99 to 199, and 279 in 199 to 299.
    for (const auto& [user, first] : {std::pair{9, 0}, {149, 99}, {279, 199}})
        EXPECT_EQ(board->calculateUserIndexInList(user), std::pair(first, first + 100));
}

TEST_F(LiveFeatures, OnlyARiseOfLeagueIsCelebrated) {
    start();
    const auto board = LeaderboardManager::instance();
    board->initialize();
    // League 1 begins at 200 points, so 199 must not raise the flag and the next point must.
    Inventory::addLeaderboardScore(199);
    EXPECT_FALSE(Inventory::hasLeagueUp());
    Inventory::addLeaderboardScore(1);
    EXPECT_EQ(board->leagueID(), 1);
    EXPECT_TRUE(Inventory::hasLeagueUp());
    EXPECT_TRUE(Inventory::hasNavMenuNotifyBy(NavigationMenuType::Leaderboard));

    // The run is left before its finish line.
    Inventory::instance()->initialize();
    // The league drops from 1 back to 0 here. That is a change of league as well, but it must
    // leave neither the flag nor the menu mark behind.
    board->initialize();
    EXPECT_EQ(board->leagueID(), 0);
    EXPECT_FALSE(Inventory::hasLeagueUp());
    EXPECT_FALSE(Inventory::hasNavMenuNotifyBy(NavigationMenuType::Leaderboard));
}

} // namespace ys
