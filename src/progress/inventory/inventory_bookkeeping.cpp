/*
 * Reads and updates the player's records for the battle pass, leaderboard, settlement, menu marks
 * and popups. Changes to the saved records are followed by SaveGame here, except for currency and
 * bullets. The leaderboard score takes two steps: it gathers in InstantData and enters the record
 * only through updateTheLeaderboard. Battle pass changes all start from getActivePassData, and do
 * nothing when it returns null.
 */
#include "framework/save/encrypted_database.h"
#include "framework/util/saturating.h"
#include "progress/battle_pass/battle_pass_manager.h"
#include "progress/inventory/inventory_events.h"
#include "progress/records/backpack_so.h"
#include "progress/records/inventory_so.h"
#include "progress/settlement/meta_so.h"
#include "progress/stats/instant_data.h"

namespace ys {

namespace {

// Both arguments must have exactly the same type, since T is deduced from each.
template <class T>
void store(T& field, T value) {
    field = value;
    EncryptedDatabase::SaveGame();
}

} // namespace

std::shared_ptr<BattlePassSaveData> InventoryManager::getActivePassData() {
    const auto pass = BattlePassManager::instance();
    if (!pass || pass->BattlePassState() != BattlePassState::Running) return nullptr;
    const int passId = pass->BattlePassData().passId;
    if (auto row = findShared(saved().battlePassSaveDataList, &BattlePassSaveData::passId, passId)) return row;
    // The first request during a pass makes its row and saves it, so later calls find the same one
    // by passId.
    auto row = saved().battlePassSaveDataList.add({passId});
    EncryptedDatabase::SaveGame();
    return row;
}

void InventoryManager::addBattlePassScore(int score) {
    const auto row = getActivePassData();
    if (!row) return;
    const BattlePassManager& pass = *BattlePassManager::instance();
    // After the final level, further score is dropped.
    if (pass.isFinalLevel(row->passLevel)) return;

    row->passScore = addSaturated(row->passScore, score);
    // The requirement is read before passLevel goes up, since it belongs to the level being
    // finished. With 80 of 100 and 50 more, the level rises and 30 carries over. One call raises
    // the level by at most one.
    if (const int required = pass.getScore(row->passLevel); row->passScore >= required) {
        ++row->passLevel;
        // A finished pass keeps a full bar.
        row->passScore = pass.isFinalLevel(row->passLevel) ? required : row->passScore - required;
        row->hasLevelUp = true;
        dispatchFromInventory(Events::ON_BATTLEPASS_LEVEL_UP);
    }
    EncryptedDatabase::SaveGame();
}

void InventoryManager::setActiveBattlePass() {
    if (const auto row = getActivePassData()) store(row->activatePass, true);
}

void InventoryManager::addToClaimedRewardId(int itemId, BattlePassRewardType rewardType, const Action& onSaved) {
    const auto row = getActivePassData();
    if (!row) return;
    if (rewardType == BattlePassRewardType::Pass) row->claimedPassRewardList.push_back(itemId);
    if (rewardType == BattlePassRewardType::Free) row->claimedFreeRewardList.push_back(itemId);
    // Runs before the save, so whatever it changes in the records is written along with the claim.
    if (onSaved) onSaved();
    EncryptedDatabase::SaveGame();
}

int InventoryManager::leaderboardScore() {
    return saved().LeaderboardScore();
}

int InventoryManager::leagueID() {
    return saved().leagueID;
}

int InventoryManager::lastShownRank() {
    return saved().lastShownRank;
}

bool InventoryManager::hasLeagueUp() {
    return saved().isThereLeagueUp;
}

void InventoryManager::addLeaderboardScore(int value) {
    InstantData::setLeaderboardScore(addSaturated(InstantData::leaderboardScore(), value));
    // The event carries the amount added, not the new total.
    dispatchFromInventory(Events::ON_LEADERBOARD_SCORE_CHANGED, value);
}

void InventoryManager::updateTheLeaderboard() {
    // The record is set before the event, so listeners that read leaderboardScore() get the new
    // value.
    saved().setLeaderboardScore(InstantData::leaderboardScore());
    dispatchFromInventory(Events::ON_LEADERBOARD_UPDATE);
    EncryptedDatabase::SaveGame();
}

void InventoryManager::updateShownLastRank(int rank) {
    store(saved().lastShownRank, rank);
}

void InventoryManager::updateIsThereLeagueUpStatus(bool status) {
    store(saved().isThereLeagueUp, status);
}

void InventoryManager::updateTheLeagueID(int id) {
    store(saved().leagueID, id);
}

int InventoryManager::getMetaCurrency() {
    return meta().Currency();
}

void InventoryManager::addMetaCurrency(int value) {
    // Added as double, because a sum such as 2,000,000,000 + 500,000,000 does not fit in an int.
    meta().setCurrency(toInt(double(getMetaCurrency()) + value));
    dispatchFromInventory(Events::ON_META_CURRENCY_CHANGED_AMOUNT, value);
}

bool InventoryManager::addMetaBullet(MetaMagazineBulletType type) {
    return meta().AddBullet(type);
}

bool InventoryManager::hasAvailableBulletSlot() {
    return meta().HasAvailableSlot();
}

int InventoryManager::getCurrentBulletCount() {
    return meta().GetBulletCount(MetaMagazineBulletType::Normal);
}

int InventoryManager::getCurrentRocketCount() {
    return meta().GetBulletCount(MetaMagazineBulletType::Rocket);
}

bool InventoryManager::hasAvailableLevelRocket() {
    return meta().CanAddBullet(MetaMagazineBulletType::Rocket);
}

int InventoryManager::getMetaBaseLevel() {
    return meta().currentSettlementId;
}

void InventoryManager::saveRocketCollectedLevel() {
    // Stores the player's level at the time of collecting, not a count of rockets.
    store(meta().lastRocketCollectedLevel, level());
}

int InventoryManager::getRocketCollectedLevel() {
    return meta().lastRocketCollectedLevel;
}

bool InventoryManager::hasNavMenuNotifyBy(NavigationMenuType menuType) {
    return std::ranges::count(backpackSo().notifyedMenuList, menuType) > 0;
}

void InventoryManager::addNavMenuNotifyTo(NavigationMenuType menuType) {
    // A menu is listed once, and the event goes out only when it is new to the list.
    if (!hasNavMenuNotifyBy(menuType)) {
        backpackSo().notifyedMenuList.push_back(menuType);
        dispatchFromInventory(Events::ON_UPDATE_NAV_MENU_NOTIFY);
    }
    EncryptedDatabase::SaveGame();
}

void InventoryManager::removeNavMenuNotifyFrom(NavigationMenuType menuType) {
    std::erase(backpackSo().notifyedMenuList, menuType);
    // The leaderboard's mark also stands for a league-up, so that flag is cleared with it.
    if (menuType == NavigationMenuType::Leaderboard) updateIsThereLeagueUpStatus(false);
    EncryptedDatabase::SaveGame();
}

bool InventoryManager::isAvailableToOpenPopupAtThisLevel(PopupType popupType) {
    const auto* row = findBy(saved().openedPopupDatas, &OpenedPopupDataItem::popupType, popupType);
    // A popup shown at level 7 stays closed for the rest of that level and may open again at any
    // other; one never shown has no row and may open.
    return !row || row->openedLevel != level();
}

void InventoryManager::setOfferedPopupAsShowedBefore(PopupType popupType) {
    auto* row = findBy(saved().openedPopupDatas, &OpenedPopupDataItem::popupType, popupType);
    // Growing the list can move its rows, so the pointer is taken from the new element itself.
    if (!row) row = &saved().openedPopupDatas.emplace_back(OpenedPopupDataItem{popupType});
    store(row->openedLevel, level());
}

void InventoryManager::SetLastOfferId(std::string_view productJsonId, std::string_view offerId) {
    // Each product keeps one row, and a new offer replaces the last.
    auto* row = findBy(saved().lastOfferIds, &ProductOfferData::productJsonId, productJsonId);
    if (!row) row = &saved().lastOfferIds.emplace_back(ProductOfferData{std::string(productJsonId)});
    // The explicit string gives store the same type for both arguments.
    store(row->offerId, std::string(offerId));
}

} // namespace ys
