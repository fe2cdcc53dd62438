/*
 * Keeps the player's items and skip-it tickets in the saved inventory. An item kind is identified
 * by the class of its asset, and a saved row finds that asset through linkItems, which has to run
 * before lookups by kind can match loaded rows. Giving an item extends the active row or restarts
 * a spent one, then saves. Separate counters limit how often a ticket may be used for an upgrade
 * type.
 */
#include "engine/content/registry.h"
#include "framework/remote/remote_service.h"
#include "framework/save/encrypted_database.h"
#include "progress/inventory/inventory_events.h"
#include "progress/inventory/inventory_items.h"
#include "progress/records/inventory_so.h"
#include "progress/records/life_time_event_so.h"
#include "progress/time/server_time.h"

namespace ys {

namespace {

constexpr int unlimitedTicketCount = 9999;

// Matches the exact class, so an asset of a derived class is another kind. The null check covers
// rows without an asset and keeps typeid from throwing.
bool isOfKind(const BaseInventoryItem* item, const std::type_info& kind) {
    return item && typeid(*item) == kind;
}

// Returns the counter itself so that callers can change it. A type seen for the first time gets a
// row, even when the caller only asks.
int& skipitUses(InventorySO& inventory, UpgradeType type) {
    auto* row = findBy(inventory.skipitUpgradeDatas, &SkipitUpgradeData::upgradeType, type);
    return (row ? *row : inventory.skipitUpgradeDatas.emplace_back(SkipitUpgradeData{type})).upgradeCount;
}

} // namespace

// The save holds only an item's id, so the pointer to its asset has to be restored from the item
// list.
void InventoryManager::linkItems() {
    for (const auto& row : _inventorySO->items) row->ItemSo = findShared(_itemList, &BaseInventoryItem::id, row->id);
}

Handle<BaseInventoryItem> InventoryManager::findItemSo(ItemKind kind) {
    for (const auto& item : instance()->_itemList)
        if (isOfKind(item, kind)) return item;
    return nullptr;
}

std::shared_ptr<ItemSaveData> InventoryManager::findItem(ItemKind kind) {
    for (const auto& row : saved().items)
        if (isOfKind(row->ItemSo, kind)) return row;
    return nullptr;
}

// A non-zero value keeps a row active whatever its date; a row with value 0 counts until its
// finish time, that moment included. A spent row yields null but stays in the list.
std::shared_ptr<ItemSaveData> InventoryManager::findActiveItem(ItemKind kind) {
    const auto row = findItem(kind);
    return row && (row->value != 0 || ServerTime::nowOrDeviceTime() <= row->FinishTime()) ? row : nullptr;
}

// Overwrites the whole row, so no old value or date carries over, and reuses a spent row instead
// of adding a second one of its kind. The asset is checked first, so a missing one throws before
// the inventory changes.
ItemSaveData& InventoryManager::restartItem(ItemKind kind) {
    const auto item = findItemSo(kind);
    if (!item) throw std::logic_error("[InventoryManager::GiveInventoryItem] no asset of kind " + typeName(kind));
    auto row = findItem(kind);
    if (!row) row = saved().items.add({});
    return *row = {.id = item->id, .ItemSo = item};
}

void InventoryManager::giveCount(ItemKind kind, float value) {
    const auto active = findActiveItem(kind);
    ItemSaveData& row = active ? *active : restartItem(kind);
    // The sum stays between 0 and the largest float: 3 with -5 given ends at 0, not -2.
    row.value = clamp(row.value + value, 0.f, std::numeric_limits<float>::max());
    EncryptedDatabase::SaveGame();
}

// Time stacks on an active item: if it ends in 2 hours, 8 more make it end in 10. Otherwise the
// duration counts from now.
void InventoryManager::giveTime(ItemKind kind, TimeSpan duration) {
    // Dates saturate, so the largest duration ends at the date that stands for "unlimited".
    if (const auto active = findActiveItem(kind))
        active->setFinishTime(active->FinishTime() + duration);
    else
        restartItem(kind).setFinishTime(ServerTime::nowOrDeviceTime() + duration);
    EncryptedDatabase::SaveGame();
}

void InventoryManager::removeItem(ItemKind kind) {
    const auto row = findActiveItem(kind);
    if (!row) return;
    std::erase(saved().items, row);
    EncryptedDatabase::SaveGame();
}

bool InventoryManager::boughtNoAds() {
    return HasInventoryItem<NoAdsItemSO>();
}

bool InventoryManager::isDualGunUnlimited() {
    const auto row = GetInventoryItem<DoubleGunItemSO>();
    return row && row->IsUnlimited();
}

int InventoryManager::skipItCount() {
    const auto row = findActiveItem(typeid(SkipitTicketItemSO));
    if (!row) return 0;
    return row->IsUnlimited() ? unlimitedTicketCount : row->ValueInt();
}

bool InventoryManager::isSkipItUnlimited() {
    const auto row = GetInventoryItem<SkipitTicketItemSO>();
    return row && row->IsUnlimited();
}

void InventoryManager::addSkipitTicket(int count) {
    GiveInventoryItem<SkipitTicketItemSO>(float(count));
    dispatchFromInventory(Events::SHOP_SKIPIT_TICKET_USE, skipItCount());
    EncryptedDatabase::SaveGame();
}

// With the default limit of 2, counts 0 and 1 allow a use and 2 refuses it.
bool InventoryManager::isSkipitTicketAvailableForType(UpgradeType upgradeType) {
    return skipitUses(saved(), upgradeType) < RemoteService::getInt(RemoteKeys::skipit_max_number_of_use_integer, 2);
}

void InventoryManager::skipitTicketUsedFor(UpgradeType upgradeType) {
    ++skipitUses(saved(), upgradeType);
    EncryptedDatabase::SaveGame();
}

// Zeroes the counters but keeps their rows, and also forgets the rewarded button data, before one
// save covers the inventory change.
void InventoryManager::resetSkipitData() {
    for (auto& row : saved().skipitUpgradeDatas) row.upgradeCount = 0;
    instance()->_lifeTimeEventSo->rewardedButtonData.clear();
    EncryptedDatabase::SaveGame();
}

void InventoryManager::editor_giveItem() {
    const auto span = [](int days, int hours, int minutes, int seconds) {
        // Each unit is folded into the next smaller one: 3 days, 5 hours, 43 minutes and 23
        // seconds become 77 hours, 4663 minutes and then 279803 seconds.
        return TimeSpan::fromSeconds(((days * 24 + hours) * 60 + minutes) * 60 + seconds);
    };
    GiveInventoryItem<NoAdsItemSO>(span(3, 5, 43, 23));
    GiveInventoryItem<MoneyBonusItemSO>(span(0, 8, 23, 11));
    GiveInventoryItem<GlobalCurrencyBonusItemSO>(span(6, 4, 5, 45));
    GiveInventoryItem<MetaCurrencyBonusItemSO>(span(0, 0, 2, 26));
}

} // namespace ys
