/*
 * Stores pet and ultimate progress, the current selections and the footer badges, and hands out
 * rows by id. A lookup goes through getOrCreate, which returns a shared pointer to the stored row,
 * so callers edit the saved data directly. A row is created and saved on first request, but later
 * edits to it are not saved here.
 */
#include "progress/records/backpack_so.h"

#include "engine/content/fields.h"
#include "framework/save/encrypted_database.h"

namespace ys {

REGISTER(BackpackSO);

namespace {

template <class Row>
std::shared_ptr<Row> getOrCreate(Rows<Row>& rows, std::string_view id) {
    // With nothing selected the id is blank; returning null here avoids saving a nameless row, and
    // callers must check for it.
    if (id.empty()) return nullptr;
    if (auto row = findShared(rows, &Row::id, id)) return row;
    // Only the id is given, so the rest takes the struct's defaults: level 1, unclaimed, no offer.
    auto row = rows.add({std::string(id)});
    EncryptedDatabase::SaveGame();
    return row;
}

} // namespace

void PetSaveData::fields(Fields& f) {
    f("id", id)("level", level)("isClaimed", isClaimed)("offerEnabled", offerEnabled);
}

void UltimateSaveData::fields(Fields& f) {
    f("id", id)("level", level)("lastUseTime", lastUseTime)("isClaimed", isClaimed)("isPurchased", isPurchased);
    f("offerEnabled", offerEnabled);
}

void BackpackSO::fields(Fields& f) {
    f("petSaveDatas", petSaveDatas)("ultimateSaveDatas", ultimateSaveDatas)("notifyedMenuList", notifyedMenuList);
    f("selectedPetId", selectedPetId)("selectedUltimateId", selectedUltimateId);
    f("weaponOfferEnabled", weaponOfferEnabled)("lastSeenWeaponYear", lastSeenWeaponYear);
}

// Repeats the defaults from the class, so a new saved field needs a line here too, or its old
// value survives a reset.
void BackpackSO::reset() {
    petSaveDatas.clear();
    ultimateSaveDatas.clear();
    notifyedMenuList.clear();
    selectedPetId.clear();
    selectedUltimateId.clear();
    weaponOfferEnabled = false;
    lastSeenWeaponYear = -1;
}

std::shared_ptr<PetSaveData> BackpackSO::GetOrCreatePetSaveDataById(std::string_view id) {
    return getOrCreate(petSaveDatas, id);
}

std::shared_ptr<PetSaveData> BackpackSO::GetOrCreateCurrentPetSaveData(std::string_view petId) {
    // If no pet is selected either, the id stays empty and the result is null.
    return GetOrCreatePetSaveDataById(petId.empty() ? selectedPetId : petId);
}

std::shared_ptr<UltimateSaveData> BackpackSO::GetOrCreateUltimateSaveDataById(std::string_view id) {
    return getOrCreate(ultimateSaveDatas, id);
}

std::shared_ptr<UltimateSaveData> BackpackSO::GetOrCreateCurrentUltimateSaveData() {
    return GetOrCreateUltimateSaveDataById(selectedUltimateId);
}

// Claimed or purchased is enough, whether selected or not; with no rows the answer is false.
bool BackpackSO::hasAnyUnlockedUltimate() const {
    return std::ranges::any_of(ultimateSaveDatas, &UltimateSaveData::isUnlocked);
}

} // namespace ys
