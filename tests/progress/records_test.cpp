/*
 * Checks the saved records themselves: their stored text for a new player, what survives a save
 * and a load, and how damaged or extreme values are read. The tests change the records through
 * Inventory or directly, then look at them as JSON, after a reload, or through the getters that
 * the game uses. A round trip needs finishSaving() before the records in memory are cleared, and
 * Load() after.
 */
#include "driver/bot/bot.h"
#include "driver/bot/level_jump.h"
#include "engine/content/fields.h"
#include "framework/save/encrypted_database.h"
#include "popups/tutorial/tutorial_so.h"
#include "progress/calendar/calendar_data_so.h"
#include "progress/definitions/game_data.h"
#include "progress/inventory/inventory_items.h"
#include "support/progress_fixture.h"

namespace ys {

using Records = ProgressTest;

// The records are compared as text, so a renamed field, a changed order or a different number form
// (0 for 0.0) fails the test. A new field in one of these records has to be added here at its
// exact place, with its starting value.
TEST_F(Records, ANewPlayersSaveHasTheStoredNamesOrderAndValues) {
    start();
    const auto save = Document::parse(EncryptedDatabase::instance()->GetSaveDataJson(), "save");
    const std::pair<const char*, const char*> records[] = {
        {"VelnoCore.InventorySO",
         R"({"money":0.0,"upgradeFireRateLevel":1,"upgradeYearLevel":1,"upgradeRangeLevel":1,"upgradeIncomeLevel":1,)"
         R"("upgradePowerLevel":1,"gloveProgress":0,"isGloveProgressCompleted":false,"gloveCompletedLevel":-1,)"
         R"("leaderboardScore":0,"leagueID":-1,"lastShownRank":-1,"isThereLeagueUp":false,"purchasedOfferIds":[],)"
         R"("lastOfferIds":[],"battlePassSaveDataList":[],"bestScoreIndex":0,"gloveLevel":0,"magazineLevel":0,)"
         R"("petLevel":-1,"endgameWeaponLevel":0,"permanentYear":0,"bulletDoorLevel":0,"bossGateLevel":1,)"
         R"("openedPopupDatas":[],"skipitUpgradeDatas":[],"items":[]})"},
        {"VelnoCore.LifeTimeEventSO", R"({"firstTimeInitialize":false,"watchedRewarded":0,"watchedInterstitial":0,)"
                                      R"("lastWatchedInterstitialLevel":0,"playTime":0,"rewardedButtonData":[]})"},
        {"VelnoCore.BackpackSO",
         R"({"petSaveDatas":[],"ultimateSaveDatas":[],"notifyedMenuList":[],"selectedPetId":"",)"
         R"("selectedUltimateId":"","weaponOfferEnabled":false,"lastSeenWeaponYear":-1})"},
        {"VelnoCore.Tutorial.TutorialSO", R"({"tutorials":[],"currentLevelIndex":0})"},
        {"VelnoCore.OfferMetaDataSO", R"({"totalIAPCount":0,"totalIAPLTV":0.0})"},
        {"_Game.Scripts.ScriptableObjects.CalendarDataSO", R"({"monthDatas":[]})"},
        {"_Meta.Scripts.ScriptableObjects.MetaSO",
         R"({"currentSettlementId":0,"currentShieldCount":0,"currentMetaCurrency":0,"avatarId":0,)"
         R"("lastRocketCollectedLevel":-1,"isMetaPopupShow":false,"lastPlayTimestamp":0,"magazineSaveDatas":[],)"
         R"("settlementSaveDatas":[],"receivedAttackSaveDatas":[]})"},
    };
    for (const auto& [name, expected] : records) EXPECT_EQ(readAs<Document>(save.root()[name]).text(), expected);
}

TEST_F(Records, ProgressComesBackFromTheFileButTheTutorialCounterDoesNot) {
    start();
    const auto tutorial = loadAsset<TutorialSO>("records/tutorial");
    // These are the records in use, not copies: the changes made to them here are what gets saved,
    // and Load() fills the same objects again.
    const auto calendar = loadAsset<CalendarDataSO>("records/calendar");
    Inventory::addMoney(12.5f);
    Inventory::onBoughtDualWeapon();
    calendar->GetMonthData(2025, 3)->days.add({.day = 12, .plays = 2, .isCompleted = true});
    tutorial->setCurrentLevelIndex(3);
    finishSaving();

    // Clears the values in memory, so that whatever is found after Load() can only have come from
    // the file.
    saved().reset();
    calendar->reset();
    tutorial->setCurrentLevelIndex(0);
    EncryptedDatabase::instance()->Load();
    Inventory::instance()->initialize();

    EXPECT_EQ(Inventory::money(), 12.5f);
    EXPECT_TRUE(Inventory::isDualGunUnlimited());
    EXPECT_EQ(calendar->GetMonthData(2025, 3)->CompletedDayCount(), 1);
    // The counter has a field in the tutorial record, as the new player's save shows, but a load
    // must leave it at 0 and not bring back the 3.
    EXPECT_EQ(tutorial->currentLevelIndex(), 0);
}

TEST_F(Records, RowsAreMadeOnceAndNeverEmpty) {
    start();
    // Plants a null row and a null list, as a damaged save might hold them. Lookups must step over
    // the first and cope with the second.
    readJson(R"({"petSaveDatas": [null, {"id": "cannon", "level": 3}], "ultimateSaveDatas": null})", backpack());
    EXPECT_EQ(backpack().GetOrCreatePetSaveDataById(""), nullptr);
    EXPECT_EQ(backpack().GetOrCreatePetSaveDataById("cannon")->level, 3);
    // Both lookups have to return the same row: whichever runs first makes it and the other finds
    // it. The final count of 2 is the cannon and this one, so neither the null row nor the empty
    // id has left an entry.
    EXPECT_EQ(backpack().GetOrCreatePetSaveDataById("rapid"), backpack().GetOrCreateCurrentPetSaveData("rapid"));
    EXPECT_EQ(backpack().petSaveDatas.size(), 2u);
}

TEST_F(Records, SavedContentLevelsOutOfRangeAreReadAsTheNearestThatTheContentHas) {
    boot();
    Bot bot(game(), PlayStyle::good);
    jumpToLevel(bot, 3);
    const int gloves = GameData::maxGloveLevel(), magazines = GameData::maxMagazineLevel();
    // This is a count used as the highest level: an endgame weapon level may equal the number of
    // weapons, not just the last index.
    const int prizes = GameData::endgameWeaponCount();
    struct Case {
        int saved, glove, magazine, prize;
    };
    // One planted number goes into three saved levels with different upper limits. Below zero
    // reads as 0, 99999 reads as the maximum of each kind, and 1 is within range and stays as it
    // is.
    for (const auto [planted, glove, magazine, prize] :
         {Case{-1, 0, 0, 0}, Case{99999, gloves, magazines, prizes}, Case{1, 1, 1, 1}}) {
        saved().gloveLevel = saved().magazineLevel = saved().endgameWeaponLevel = planted;
        EXPECT_EQ(Inventory::gloveLevel(), glove) << planted;
        EXPECT_EQ(Inventory::magazineLevel(), magazine) << planted;
        EXPECT_EQ(Inventory::endgameWeaponLevel(), prize) << planted;
        // Its gloves, magazines and prize weapon come from the held levels; any error in the log fails the test.
        bot.playLevel();
    }
}

} // namespace ys
