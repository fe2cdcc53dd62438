/*
 * Checks the configuration documents, such as eras, pets, leagues, calendar and shop: the built-in
 * ones may name only things that exist, and remote ones that are broken or unusable must give way
 * to them. Remote texts are set before start() or startAll(), so the first load already meets
 * them; the league lists are the exception and are read by initializing their manager again.
 * Warnings in the log serve as evidence, with none allowed for the built-in documents and at least
 * one required for broken ones.
 */
#include "progress/battle_pass/battle_pass_manager.h"
#include "progress/calendar/calendar_manager.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/glove_so.h"
#include "progress/definitions/pet_so.h"
#include "progress/definitions/remote_config_so.h"
#include "progress/definitions/weapon_so.h"
#include "progress/eras/casual_manager.h"
#include "progress/leaderboard/leaderboard_manager.h"
#include "progress/rewards/rewards_manager.h"
#include "progress/shop/shop_manager.h"
#include "progress/shop/shop_theme_so.h"
#include "support/progress_fixture.h"

namespace ys {

class Documents : public ProgressTest {
protected:
    void startAll() {
        start();
        LeaderboardManager::instance()->initialize();
        CasualManager::instance()->initialize();
        RewardsManager::instance()->Initialize();
    }

    // Checks that a reward can be paid out: its item and icon exist and its amount is above zero.
    // Chests are followed into their contents by recursion, so a chest must not contain itself,
    // directly or through another chest.
    static void expectPayable(const RewardItemJsonData& reward) {
        const auto item = RewardsManager::instance()->GetRewardItemById(reward.scriptItemId);
        // Ends this call when the item is missing, because the next lines read it; the caller
        // still goes on to its other rewards.
        ASSERT_TRUE(item) << reward.scriptItemId;
        EXPECT_TRUE(findBy(item->iconList, &BaseRewardItemSO::IconData::iconId, reward.iconId)) << reward.iconId;
        EXPECT_GT(parseInt(reward.value), 0);
        if (const auto chest = item.as<ChestRewardItemSO>()) {
            EXPECT_FALSE(chest->contentItemsJson.empty());
            for (const auto& entry : chest->contentItemsJson) expectPayable(entry);
        }
    }
};

TEST_F(Documents, TheBuiltInOnesNameOnlyWhatExists) {
    startAll();
    // An era without a pet passes; one that has a pet must name one whose own document was loaded.
    for (const EraJsonData& era : CasualManager::instance()->EraJsonDatas())
        EXPECT_TRUE(!era.hasPet() || GameData::getPetDataById(era.cannonId)->jsonData) << era.title;

    const auto& pass = BattlePassManager::instance()->BattlePassData();
    // Each reward level needs its score, so the two lists must be equally long.
    EXPECT_EQ(pass.rewardProgress.size(), pass.scores.size());
    // A fixed day, so the answer does not depend on when the test runs.
    EXPECT_EQ(pass.stateAt(DateTime::fromDate(2035, 1, 1).unixMilliseconds()), BattlePassState::Running);
    for (const auto& level : pass.rewardProgress) {
        expectPayable(level.free);
        expectPayable(level.pass);
    }
    for (const auto& reward : CalendarManager::instance()->GetLevelList({})->rewardData) expectPayable(reward.item);

    const auto shop = ShopManager::instance();
    EXPECT_TRUE(shop->GetPopupJsonDataByOfferId(pass.passOfferId));
    for (const auto& product : shop->products()) {
        EXPECT_TRUE(shop->CheckShopProductCondition(product)) << product.id;
        for (const auto& item : shop->GetProductJsonData(product.id).items) {
            EXPECT_TRUE(shop->IsShopItemExists(item.scriptItemId)) << product.id;
            EXPECT_TRUE(loadAsset<ShopThemeSO>("shop/theme")->GetIcon(item.iconId)) << product.id;
        }
    }
    EXPECT_EQ(int(loadAsset<LeagueSpriteAtlasSO>("leagues/badges")->items.size()),
              LeaderboardManager::instance()->MaxLeagues());
    // Comes last so that it also covers warnings logged by the lookups above.
    EXPECT_EQ(logged("[Warning]"), 0);
}

class BrokenDocuments : public Documents, public testing::WithParamInterface<const char*> {};

TEST_P(BrokenDocuments, GiveWayToTheBuiltInOnes) {
    remote("meta_availability_boolean", "true");
    // All the documents are broken at once, so no fallback may depend on another remote document
    // being good.
    for (const char* key :
         {"glove_stats_json", "weapon_list_text", "leaderboard_list_json", "era_data_json", "pets_data_json",
          "calendar_data_json", "rewards_chest_data_json", "shop_segment_data_json", "popup_segment_data_json",
          "meta_battle_rewards_data_json", "cannon_firerate_values_text", "fire_rate_calculation_factors_text"})
        remote(key, GetParam());
    startAll();

    // These figures belong to the built-in documents; none of them could come from the texts given
    // above.
    EXPECT_EQ(GameData::GetMaxWeaponYear(), 2150);
    EXPECT_EQ(GameData::getGloveSOBy(2)->getFireRate(), 10);
    EXPECT_GT(GameData::getPetDataById("cannon")->getFireRate(), 0);
    EXPECT_EQ(LeaderboardManager::instance()->MaxLeagues(), 8);
    EXPECT_FALSE(CasualManager::instance()->EraJsonDatas().empty());
    EXPECT_FALSE(CasualManager::instance()->BattleRewardJsonDatas().empty());
    EXPECT_TRUE(CalendarManager::instance()->IsEnabled());
    EXPECT_TRUE(ShopManager::instance()->IsShopEnabled());
    EXPECT_GT(logged("[Warning]"), 0);
}

// For the JSON keys, null, 99 and [[]] parse but have the wrong shape, while {oops does not parse
// at all. So both the parser and the code that reads its result have to refuse.
INSTANTIATE_TEST_SUITE_P(Texts, BrokenDocuments, testing::Values("", "null", "99", "{oops", "[[]]"));

TEST_F(Documents, WellFormedButUnusableOnesAreRefusedToo) {
    // These three parse as well, but a pet without levels, a shop item with an unknown id and eras
    // whose start years go backwards cannot be used.
    remote("pets_data_json", R"([{"id": "cannon", "levelDatas": []}])");
    remote("shop_segment_data_json", R"({"categories": [{"items": [{"enabled": true, "id": "unknown"}]}]})");
    remote("era_data_json", R"([{"title": "Late", "startYear": 1900}, {"title": "Early", "startYear": 1800}])");
    startAll();
    EXPECT_EQ(CasualManager::instance()->EraJsonDatas().size(), 9u);
    for (
        const char* leagues :
        {R"({"items": []})", R"({"items": [{"leagueName": "Lonely", "displayedUserCount": 1}]})",
         R"({"items": [{"leagueName": "Upside down", "displayedUserCount": 5, "earningRange": {"min": 9, "max": 1}}]})",
         R"({"items": [{"leagueName": "No range", "displayedUserCount": 5}]})"}) {
        remote("leaderboard_list_json", leagues);
        // The manager has already started, so it must be initialized again to read each list. The
        // lists fail in turn for having no league, only one user, a minimum above the maximum, and
        // no range.
        LeaderboardManager::instance()->initialize();
        EXPECT_EQ(LeaderboardManager::instance()->CurrentLeagueName(), "Wood League") << leagues;
    }
    // Level 0 exists only in the built-in pet, as the remote one had an empty list of levels.
    EXPECT_EQ(GameData::getPetDataById("cannon")->jsonData->GetLevelJsonDataByLevel(0).fireRate, 20);
    EXPECT_TRUE(ShopManager::instance()->IsShopEnabled());
}

TEST_F(Documents, WallCountsAreBoundedAndDebugValuesStayInTheEditor) {
    remote("wall_initial_count_integer", "30");
    remote("wall_max_line_integer", "2147483647");
    start();
    RemoteConfigSO config;
    config.isDebugMode = true;
    EXPECT_EQ(config.wall_initial_count_integer(), 30);
    // A value at the integer limit is cut to 100, so the wall stays a size that can be built.
    EXPECT_EQ(config.wall_max_line_integer(), 100);
}

TEST_F(Documents, TheRemoteOrderChoosesTheWeaponOfAYear) {
    // The x is no number and 99 no known weapon, so both are dropped and 3, 1, 3 remain, a repeat
    // being allowed. Each holds ten years from 1800: weapon 3, then 1 from 1810, then 3 from 1820.
    // Years before the first or after the last get the nearest weapon, as 1700 and 5000 show.
    remote("weapon_list_text", "3, 1,x,99,3");
    start();
    for (const auto& [year, id] : {std::pair{1700, 3}, {1809, 3}, {1810, 1}, {1820, 3}, {5000, 3}})
        EXPECT_EQ(GameData::getWeaponByYear(year)->id, id) << year;
    // This weapon is not in the remote order, and its year comes out ten before the first.
    EXPECT_EQ(GameData::getYearByWeaponData(loadAsset<WeaponSO>("weapons/w02")), 1790);
    EXPECT_EQ(GameData::getWeaponDatas(1815).nextYear, 1820);
    // 1820 begins the last weapon, so there is no next one to give, though the year is still
    // filled in. 1830 lies past the list and gets year 0.
    EXPECT_FALSE(GameData::getWeaponDatas(1820).weapon);
    EXPECT_EQ(GameData::getWeaponDatas(1820).year, 1820);
    EXPECT_EQ(GameData::getWeaponDatas(1830).year, 0);
}

TEST_F(Documents, ATemplateReachesEveryWaiterThatStillLives) {
    start();
    const auto stays = SceneObject::create("Stays"), goes = SceneObject::create("Goes");
    int calls = 0;
    // One owner waits twice and the other once. Nothing is called until the next step, which
    // leaves time to destroy one; the two calls of the surviving owner remain.
    for (const auto& owner : {stays, goes, stays})
        GameData::getWeaponByYear(1900)->getWeaponAsync(owner, [&](const auto&) { ++calls; });
    goes->destroyImmediately();
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 2);
}

} // namespace ys
