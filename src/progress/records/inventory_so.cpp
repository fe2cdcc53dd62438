/*
 * Defines how the inventory record and its row types are read and written, which values a fresh
 * inventory starts with, and how the money balance stays at zero or above. The fields methods pair
 * stored names with members, and nested rows are handled by their own fields. Money changes made
 * through setMoney are announced to listeners, while battle pass score is passed on to
 * InventoryManager.
 */
#include "progress/records/inventory_so.h"

#include "engine/content/fields.h"
#include "progress/inventory/inventory_events.h"

namespace ys {

REGISTER(InventorySO);

void ProductOfferData::fields(Fields& f) {
    f("productJsonId", productJsonId)("offerId", offerId);
}

void OpenedPopupDataItem::fields(Fields& f) {
    f("popupType", popupType)("openedLevel", openedLevel);
}

void SkipitUpgradeData::fields(Fields& f) {
    f("upgradeType", upgradeType)("upgradeCount", upgradeCount);
}

void BattlePassSaveData::fields(Fields& f) {
    f("passId", passId)("passScore", passScore)("passLevel", passLevel)("hasLevelUp", hasLevelUp);
    f("activatePass", activatePass)("lastSeenClaimedLevel", lastSeenClaimedLevel);
    f("claimedFreeRewardList", claimedFreeRewardList)("claimedPassRewardList", claimedPassRewardList);
}

// The asset pointer is not stored; InventoryManager::linkItems finds it again by id after loading.
void ItemSaveData::fields(Fields& f) {
    f("id", id)("value", value)("finishTime", finishTime);
}

// Rounds down, so a part of a ticket does not count: 2.9 gives 2.
int ItemSaveData::ValueInt() const {
    return floorToInt(value);
}

// A member left out here is not stored with the inventory; one added here also needs its starting
// value in reset.
void InventorySO::fields(Fields& f) {
    f("money", money)("upgradeFireRateLevel", upgradeFireRateLevel)("upgradeYearLevel", upgradeYearLevel);
    f("upgradeRangeLevel", upgradeRangeLevel)("upgradeIncomeLevel", upgradeIncomeLevel);
    f("upgradePowerLevel", upgradePowerLevel)("gloveProgress", gloveProgress);
    f("isGloveProgressCompleted", isGloveProgressCompleted)("gloveCompletedLevel", gloveCompletedLevel);
    f("leaderboardScore", leaderboardScore)("leagueID", leagueID)("lastShownRank", lastShownRank);
    f("isThereLeagueUp", isThereLeagueUp)("purchasedOfferIds", purchasedOfferIds)("lastOfferIds", lastOfferIds);
    f("battlePassSaveDataList", battlePassSaveDataList)("bestScoreIndex", bestScoreIndex)("gloveLevel", gloveLevel);
    f("magazineLevel", magazineLevel)("petLevel", petLevel)("endgameWeaponLevel", endgameWeaponLevel);
    f("permanentYear", permanentYear)("bulletDoorLevel", bulletDoorLevel)("bossGateLevel", bossGateLevel);
    f("openedPopupDatas", openedPopupDatas)("skipitUpgradeDatas", skipitUpgradeDatas)("items", items);
}

// Only the members change: nothing is saved and no money event is sent from here.
void InventorySO::reset() {
    money = 0;
    // Upgrade levels start at 1, not 0; getCurrentFirePower, for one, subtracts that first level.
    upgradeFireRateLevel = upgradeYearLevel = upgradeRangeLevel = upgradeIncomeLevel = upgradePowerLevel = 1;
    gloveProgress = 0;
    isGloveProgressCompleted = false;
    gloveCompletedLevel = -1;
    leaderboardScore = 0;
    // The negative league makes LeaderboardManager::initialize place the player anew, and the
    // negative rank lets the next run record a first one.
    leagueID = lastShownRank = -1;
    isThereLeagueUp = false;
    purchasedOfferIds.clear();
    lastOfferIds.clear();
    battlePassSaveDataList.clear();
    bestScoreIndex = gloveLevel = magazineLevel = 0;
    petLevel = -1;
    endgameWeaponLevel = permanentYear = bulletDoorLevel = 0;
    bossGateLevel = 1;
    openedPopupDatas.clear();
    skipitUpgradeDatas.clear();
    items.clear();
}

// Loading writes the member directly, past setMoney, so a negative balance is corrected here on
// reading. The correction sends no event.
float InventorySO::Money() {
    if (money < 0) money = 0;
    return money;
}

void InventorySO::setMoney(float balance) {
    // A balance of -5 becomes 0, and so does NaN, since it fails the comparison.
    money = balance > 0 ? balance : 0;
    // Sent after storing and with the stored amount, even when the balance has not changed.
    dispatchFromInventory(Events::ON_MONEY_CHANGED, money);
}

void InventorySO::addBattlePassScore(int score) {
    // Without a running manager the score is dropped, not kept for later.
    if (InventoryManager::instance()) InventoryManager::addBattlePassScore(score);
}

} // namespace ys
