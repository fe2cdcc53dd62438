/*
 * Holds the saved settlement state and the rules for its currency, its magazine and the settlement
 * in play. Changes to the balance or the magazine through the methods here save the game at once.
 * Rows are shared pointers, so changing a row changes the saved state. The building queries all go
 * through currentAreas(), which copes with an id out of range and with an empty save.
 */
#include "progress/settlement/meta_so.h"

#include "engine/content/fields.h"
#include "framework/save/encrypted_database.h"
#include "progress/inventory/inventory_events.h"
#include "progress/settlement/player_packs.h"

namespace ys {

REGISTER(MetaSO);

void MagazineSaveData::fields(Fields& f) {
    f("id", id)("type", type)("oldType", oldType)("isLoaded", isLoaded);
}

void BuildingAreaSaveData::fields(Fields& f) {
    f("state", state)("currency", currency);
}

void SettlementSaveData::fields(Fields& f) {
    f("buildingAreas", buildingAreas);
}

void ReceivedAttackSaveData::fields(Fields& f) {
    f("playerName", playerName)("avatarId", avatarId)("countryId", countryId)("leagueId", leagueId);
    f("attackType", attackType)("emojiType", emojiType)("lootValue", lootValue)("time", time)("isNew", isNew);
    f("isSeen", isSeen)("isBattleFinished", isBattleFinished);
}

// The two packs are content, not progress: they stay out of savedFields(), and reset() leaves them
// alone.
void MetaSO::fields(Fields& f) {
    f("avatarPackSo", avatarPackSo)("emojiPackSo", emojiPackSo);
    savedFields(f);
}

void MetaSO::savedFields(Fields& f) {
    f("currentSettlementId", currentSettlementId)("currentShieldCount", currentShieldCount);
    f("currentMetaCurrency", currentMetaCurrency)("avatarId", avatarId);
    f("lastRocketCollectedLevel", lastRocketCollectedLevel)("isMetaPopupShow", isMetaPopupShow);
    f("lastPlayTimestamp", lastPlayTimestamp)("magazineSaveDatas", magazineSaveDatas);
    f("settlementSaveDatas", settlementSaveDatas)("receivedAttackSaveDatas", receivedAttackSaveDatas);
}

void MetaSO::reset() {
    currentSettlementId = currentShieldCount = currentMetaCurrency = avatarId = 0;
    lastRocketCollectedLevel = -1;
    isMetaPopupShow = false;
    lastPlayTimestamp = 0;
    magazineSaveDatas.clear();
    settlementSaveDatas.clear();
    receivedAttackSaveDatas.clear();
}

void MetaSO::setCurrency(int balance) {
    currentMetaCurrency = std::max(balance, 0);
    // Listeners get the stored balance, not the argument: setting -5 announces 0.
    dispatchFromInventory(Events::ON_META_CURRENCY_CHANGED, currentMetaCurrency);
    EncryptedDatabase::SaveGame();
}

// A rocket needs only a slot without a rocket. With four normal bullets and two rockets the
// magazine is full, so a normal bullet is refused and a rocket is not.
bool MetaSO::CanAddBullet(MetaMagazineBulletType type) const {
    if (type == MetaMagazineBulletType::Rocket) return GetBulletCount(type) < magazineSlots;
    return type == MetaMagazineBulletType::Normal && magazineSaveDatas.size() < magazineSlots;
}

// Gives the lowest free slot: with 0, 1 and 3 taken it is 2.
int MetaSO::GetAvailableBulletSlotId() const {
    for (int slot = 0; slot < magazineSlots; ++slot)
        if (!findShared(magazineSaveDatas, &MagazineSaveData::id, slot)) return slot;
    return -1;
}

bool MetaSO::AddBullet(MetaMagazineBulletType type, std::shared_ptr<MagazineSaveData>* record) {
    // Cleared first, so that a refusal does not leave the caller with an older row.
    if (record) record->reset();
    if (!CanAddBullet(type)) return false;

    std::shared_ptr<MagazineSaveData> bullet;
    // Fewer than six rows cannot cover six slots, so a free id is certain here.
    if (magazineSaveDatas.size() < magazineSlots) {
        bullet = magazineSaveDatas.add({GetAvailableBulletSlotId(), type});
    } else {
        // Only a rocket gets this far, since CanAddBullet() refuses a normal bullet when all slots
        // are taken. The row is rewritten in place: it keeps its slot, remembers the normal bullet
        // in oldType and counts as not loaded again.
        bullet = findShared(magazineSaveDatas, &MagazineSaveData::type, MetaMagazineBulletType::Normal);
        if (!bullet) return false;
        *bullet = {.id = bullet->id, .type = type, .oldType = bullet->type};
    }
    if (record) *record = bullet;
    EncryptedDatabase::SaveGame();
    return true;
}

// Taken by value, because a reference into the list could change while the erase moves rows. The
// match is by pointer, not by slot.
void MetaSO::RemoveBullet(std::shared_ptr<MagazineSaveData> bullet) {
    std::erase(magazineSaveDatas, bullet);
    EncryptedDatabase::SaveGame();
}

int MetaSO::GetBulletCount(MetaMagazineBulletType type) const {
    return int(std::ranges::count(magazineSaveDatas, type, &MagazineSaveData::type));
}

// A rocket whose replacement was not shown yet counts too, even when it is loaded.
bool MetaSO::IsAnyUnreloadedBullet() const {
    return std::ranges::any_of(magazineSaveDatas, [](const auto& bullet) {
        return !bullet->isLoaded || bullet->oldType != MetaMagazineBulletType::None;
    });
}

// With three settlements saved, 7 becomes 2 and -1 becomes 0.
int MetaSO::currentSettlementIndex() const {
    return clamp(currentSettlementId, 0, std::max(int(settlementSaveDatas.size()) - 1, 0));
}

const Rows<BuildingAreaSaveData>& MetaSO::currentAreas() const {
    // Static, so that the returned reference outlives the call.
    static const Rows<BuildingAreaSaveData> none;
    return settlementSaveDatas.empty() ? none : settlementSaveDatas.at(currentSettlementIndex())->buildingAreas;
}

float MetaSO::GetCurrentTotalCurrency() const {
    float total = 0;
    for (const auto& area : currentAreas()) total += float(area->currency);
    return total;
}

// Counts the areas before the first locked one, which relies on areas being opened in list order.
// Finished, Damaged, Locked gives 2 - 1 = 1; with none locked it is the last index, and an empty
// list gives -1.
int MetaSO::GetCurrentBaseStatus() const {
    const auto& areas = currentAreas();
    return int(std::ranges::find(areas, BuildingAreaState::Locked, &BuildingAreaSaveData::state) - areas.begin()) - 1;
}

} // namespace ys
