/*
 * Keeps the saved levels of gloves, pets, magazines, end-game weapons and doors, and switches on
 * dual and triple weapons. Levels come from the records behind saved() and backpackSo() and are
 * looked up as content in GameData; the upgrade methods write them back, save, and announce the
 * change through dispatchFromInventory(). Glove, magazine and end-game weapon levels are clamped
 * on reading, so a step up starts from a level within range. Weapon boosts are flags in the run
 * state and reach InstantData as a new fire rate.
 */
#include "engine/core/format.h"
#include "framework/remote/remote_service.h"
#include "framework/save/encrypted_database.h"
#include "framework/util/saturating.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/glove_so.h"
#include "progress/definitions/magazine_so.h"
#include "progress/definitions/pet_so.h"
#include "progress/eras/casual_manager.h"
#include "progress/inventory/inventory_events.h"
#include "progress/inventory/inventory_items.h"
#include "progress/records/backpack_so.h"
#include "progress/records/inventory_so.h"
#include "progress/shop/offer_meta_data_holder.h"
#include "progress/stats/instant_data.h"
#include "run/levels/level_manager.h"
#include "run/levels/level_so.h"

namespace ys {

namespace {

// The payload is an empty handle, so the event does not tell which pet changed; getCurrentPetSO()
// gives the selected one.
void dispatchPetChange(bool hadPet) {
    dispatchFromInventory(hadPet ? Events::ON_PET_UPGRADED : Events::ON_NEW_PET_ADDED, Handle<PetSO>());
}

} // namespace

// A damaged save may hold any level: each is read as the nearest that the content has, as the bullet doors' is.

int InventoryManager::gloveLevel() {
    return clamp(saved().gloveLevel, 0, GameData::maxGloveLevel());
}

bool InventoryManager::isGloveProgressCompleted() {
    return saved().isGloveProgressCompleted;
}

int InventoryManager::gloveCompletedLevel() {
    return saved().gloveCompletedLevel;
}

// A calendar level that overrides the glove chooses it from its own settings, and the saved level
// stays as it is. initialize() takes its stats from here, so a lent glove counts for the run.
Handle<GloveSO> InventoryManager::getCurrentGlove() {
    if (LevelManager::isCalendarLevel()) {
        const InitStats& stats = LevelManager::instance()->currentLevel()->initStats;
        if (stats.overrideGlove) return GameData::getGloveSOBy(stats.initGloveLevel);
    }
    return GameData::getGloveSOBy(gloveLevel());
}

std::pair<Handle<GloveSO>, Handle<GloveSO>> InventoryManager::getGloveProgress(int comparedIndex) {
    return {GameData::getGloveSOBy(gloveLevel()), getNextGloveSO(comparedIndex)};
}

bool InventoryManager::hasGloveToUpgrade() {
    const auto [current, next] = getGloveProgress(1);
    return current && next;
}

Handle<GloveSO> InventoryManager::getNextGloveSO(int comparedIndex) {
    return GameData::getGloveSOBy(addSaturated(gloveLevel(), comparedIndex));
}

// Adds one step in percent and caps the bar at 100: from 90 with a step of 25 it stores 100 and
// returns the fractions 0.9 and 1, completed. The glove level does not change here;
// upgradeGloveByLevel() sets it and empties the bar.
GloveProgressStep InventoryManager::increaseGloveProgress() {
    const int step = RemoteService::getInt(RemoteKeys::glove_rewarded_popup_percentage_incremental_integer, 25);
    const auto [current, next] = getGloveProgress(1);
    const int before = saved().gloveProgress;
    const int after = std::min(addSaturated(before, step), 100);
    const bool completed = after == 100;

    saved().gloveProgress = after;
    if (completed) OfferMetaDataHolder::isGloveProgressCompleted = true;
    EncryptedDatabase::SaveGame();
    return {current, next, clamp01(float(before) / 100), clamp01(float(after) / 100), completed};
}

void InventoryManager::openedGloveUnlockPopup() {
    saved().isGloveProgressCompleted = true;
    saved().gloveCompletedLevel = level();
    EncryptedDatabase::SaveGame();
}

void InventoryManager::upgradeGloveLevel(int amount) {
    upgradeGloveByLevel(std::min(gloveLevel() + amount, GameData::maxGloveLevel()));
}

// Stores the level as given, since upgradeGloveLevel() has already applied the upper bound. The
// progress, the completion flag and its level describe the step just finished, so they are cleared
// together with it.
void InventoryManager::upgradeGloveByLevel(int level) {
    InventorySO& record = saved();
    record.gloveLevel = level;
    record.gloveProgress = 0;
    record.isGloveProgressCompleted = false;
    record.gloveCompletedLevel = -1;
    EncryptedDatabase::SaveGame();
    dispatchFromInventory(Events::ON_GLOVE_UPGRADED);
}

void InventoryManager::downgradeGloveLevel() {
    upgradeGloveByLevel(gloveLevel() - 1);
}

bool InventoryManager::hasPet() {
    return !trim(backpackSo().selectedPetId).empty();
}

int InventoryManager::petLevel() {
    return saved().petLevel;
}

Handle<PetSO> InventoryManager::getCurrentPetSO() {
    return hasPet() ? GameData::getPetDataById(backpackSo().selectedPetId) : nullptr;
}

// Walks the eras in their given order and returns the first pet that is not owned. A pet is owned
// if its row is claimed or it is the selected one; a missing row means not owned. With no pet
// selected, the first era that has a pet wins whatever its row says. Null means that none is left
// to buy.
Handle<PetSO> InventoryManager::getNextToBuyPetSO() {
    const BackpackSO& backpack = backpackSo();
    for (const EraJsonData& era : CasualManager::instance()->EraJsonDatas()) {
        if (!era.hasPet()) continue;
        const auto row = findShared(backpack.petSaveDatas, &PetSaveData::id, era.cannonId);
        const bool owned = row && (row->isClaimed || row->id == backpack.selectedPetId);
        if (backpack.selectedPetId.empty() || !owned) return GameData::getPetDataById(era.cannonId);
    }
    return nullptr;
}

void InventoryManager::purchaseThePetBy(Handle<PetSO> petSO) {
    // Read before the selection changes: afterwards hasPet() would see the new pet, and a first
    // purchase would be announced as an upgrade.
    const bool hadPet = hasPet();
    backpackSo().selectedPetId = petSO->id;
    if (const auto row = backpackSo().GetOrCreatePetSaveDataById(petSO->id)) {
        row->isClaimed = true;
        row->offerEnabled = false;
    }
    EncryptedDatabase::SaveGame();
    dispatchPetChange(hadPet);
    EncryptedDatabase::SaveGame();
}

void InventoryManager::upgradeNextPet() {
    saved().petLevel = std::min(addSaturated(petLevel(), 1), GameData::maxPetLevel());
    dispatchPetChange(hasPet());
    EncryptedDatabase::SaveGame();
}

bool InventoryManager::shouldAppearPetPurchasePopup() {
    return currentRun().collectedPetSO.id().alive();
}

// Only switches offers on: an enabled one stays enabled, while a claimed pet or an unlocked
// ultimate is not offered anew. A pet bought through purchaseThePetBy() therefore stays off.
void InventoryManager::UnlockEraSaveDatas(int year) {
    const auto [pets, ultimates] = CasualManager::instance()->GetSaveDatasByYear(year);
    for (const auto& ultimate : ultimates) ultimate->offerEnabled |= !ultimate->isUnlocked();
    for (const auto& pet : pets) pet->offerEnabled |= !pet->isClaimed;
}

int InventoryManager::magazineLevel() {
    return clamp(saved().magazineLevel, 0, GameData::maxMagazineLevel());
}

std::pair<Handle<MagazineSO>, Handle<MagazineSO>> InventoryManager::getMagazinePopupData() {
    return {GameData::getMagazineSOBy(magazineLevel()), GameData::getMagazineSOBy(magazineLevel() + 1)};
}

bool InventoryManager::hasMagazineToUpgrade() {
    const auto [current, next] = getMagazinePopupData();
    return current && next;
}

void InventoryManager::upgradeMagazineLevel() {
    saved().magazineLevel = std::min(magazineLevel() + 1, GameData::maxMagazineLevel());
    EncryptedDatabase::SaveGame();
    dispatchFromInventory(Events::ON_MAGAZINE_UPGRADED);
}

/// The end-game weapons won, from none to all.
int InventoryManager::endgameWeaponLevel() {
    return clamp(saved().endgameWeaponLevel, 0, GameData::endgameWeaponCount());
}

// The number of weapons won is also the index of the next one: with 2 won, this asks for index 2,
// while the hand uses index 1.
Handle<EndGameWeaponSO> InventoryManager::getEndGameWeaponToShowcase() {
    return GameData::getEndgameWeaponBy(endgameWeaponLevel());
}

Handle<EndGameWeaponSO> InventoryManager::getCurrentEndGameWeaponToUseHand() {
    return endgameWeaponLevel() > 0 ? GameData::getEndgameWeaponBy(endgameWeaponLevel() - 1) : nullptr;
}

void InventoryManager::upgradeEndGameWeapon() {
    const int before = endgameWeaponLevel();
    saved().endgameWeaponLevel = std::min(before + 1, GameData::endgameWeaponCount());
    InstantData::setEndGameWeaponPopupSequence(EndGameWeaponPopupSequence::TookWeapon);
    // Below the cap, `before` is the index of the weapon just won, the one showcased until the
    // level rose.
    dispatchFromInventory(Events::SEND_ENDGAME_WEAPON_EVENT, before);
    EncryptedDatabase::SaveGame();
}

int InventoryManager::bestScoreIndex() {
    return saved().bestScoreIndex;
}

// The best only moves up; an equal or lower index changes and saves nothing. The run's score is
// one more than the index: index 4 over a best of 2 stores 4 and a score of 5.
void InventoryManager::updateBestScoreIndex(int orderIndex) {
    if (orderIndex <= bestScoreIndex()) return;
    saved().bestScoreIndex = orderIndex;
    currentRun().scoreAtThisLevel = orderIndex + 1;
    EncryptedDatabase::SaveGame();
}

int InventoryManager::bulletDoorLevel() {
    return saved().bulletDoorLevel;
}

void InventoryManager::upgradeBulletDoorValueLevel() {
    saved().bulletDoorLevel = addSaturated(saved().bulletDoorLevel, 1);
    EncryptedDatabase::SaveGame();
    dispatchFromInventory(Events::BULLET_DOOR_VALUE_LEVEL_UPGRADED);
}

int InventoryManager::bossGateLevel() {
    return saved().bossGateLevel;
}

void InventoryManager::setBossGateLevel(int level) {
    saved().bossGateLevel = level;
}

bool InventoryManager::hasDualWeapon() {
    return currentRun()._instantDualWeapon || HasInventoryItem<DoubleGunItemSO>();
}

void InventoryManager::useDualWeapon() {
    // The flag goes up first, so the fire rate is worked out with the weapon already in use. It
    // belongs to the run state, so there is nothing to save.
    currentRun()._instantDualWeapon = true;
    InstantData::setFireRate(getFireRateAtLevel());
    dispatchFromInventory(Events::ON_USE_DUAL_WEAPON);
}

void InventoryManager::useTripleWeapon() {
    currentRun().hasTripleWeapon = true;
    InstantData::setFireRate(getFireRateAtLevel());
    dispatchFromInventory(Events::ON_USE_TRIPLE_WEAPON);
}

// The unlimited item keeps the weapon beyond this run, since hasDualWeapon() accepts it too;
// useDualWeapon() brings it into the current run at once.
void InventoryManager::onBoughtDualWeapon() {
    GiveUnlimitedInventoryItem<DoubleGunItemSO>();
    useDualWeapon();
    EncryptedDatabase::SaveGame();
}

} // namespace ys
