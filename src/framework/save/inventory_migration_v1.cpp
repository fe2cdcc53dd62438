/*
 * Carries an older save's purchases over into the inventory's item list. Migrate reads the retired
 * members out of the inventory's JSON, turns each that is set into an entry whose id comes from
 * the configured _itemList, and writes the entries back as "items". All lookups come before that
 * write, so an item kind that the list lacks throws while the inventory is still untouched.
 */
#include "framework/save/inventory_migration_v1.h"

#include "engine/content/fields.h"
#include "engine/content/read_damage.h"
#include "platform/json.h"
#include "platform/log.h"
#include "progress/inventory/inventory_items.h"
#include "progress/records/inventory_so.h"

namespace ys {

REGISTER(InventoryMigrationV1);

namespace {

struct RetiredMembers {
    bool boughtNoAds = false;
    bool unlimitedDoubleGun = false;
    bool unlimitedSkipIt = false;
    int skipIt = 0;

    void fields(Fields& f) {
        f("boughtNoAds", boughtNoAds)("unlimitedDoubleGun", unlimitedDoubleGun);
        f("unlimitedSkipIt", unlimitedSkipIt)("skipIt", skipIt);
    }
};

// An entitlement without end is an entry that finishes at the latest date there is.
ItemSaveData unlimited(const BaseInventoryItem& item) {
    return {.id = item.id, .finishTime = DateTime::max().ticks};
}

} // namespace

void InventoryMigrationV1::fields(Fields& f) {
    f("_itemList", _itemList);
}

template <class Kind>
const BaseInventoryItem& InventoryMigrationV1::GetItemSo() const {
    // The first match counts when the list holds several items of one kind.
    for (const auto& item : _itemList)
        if (item.as<Kind>()) return *item;
    throw ContentError("the item list has no " + typeName(typeid(Kind)));
}

void InventoryMigrationV1::Migrate(Json& root) {
    // The store undoes a failed migration and says so; the load then goes on as it would have.
    if (!root.is_object() || !root.contains(GetKey<InventorySO>()))
        throw ContentError("the save has no " + GetKey<InventorySO>());
    Json& inventory = root.at(GetKey<InventorySO>());
    // As the records are read: a member that does not fit counts as absent, and costs none of the others.
    ReadDamage damage;
    const ReadContext context{"savegame.sdata", Strictness::Tolerant, nullptr, &damage};
    const auto old = readAs<RetiredMembers>(Reader(inventory, context, GetKey<InventorySO>()));
    for (const std::string& line : damage.lines()) Log::warning("[InventoryMigrationV1::Migrate] {}", line);

    std::vector<ItemSaveData> items;
    if (old.boughtNoAds) items.push_back(unlimited(GetItemSo<NoAdsItemSO>()));
    if (old.unlimitedDoubleGun) items.push_back(unlimited(GetItemSo<DoubleGunItemSO>()));
    // The unlimited ticket wins over the count: with it set and skipIt at 3, one endless entry is
    // written and the 3 is dropped. Without it, 3 becomes an entry of value 3, and zero or less
    // adds nothing.
    if (old.unlimitedSkipIt)
        items.push_back(unlimited(GetItemSo<SkipitTicketItemSO>()));
    else if (old.skipIt >= 1)
        items.push_back({.id = GetItemSo<SkipitTicketItemSO>().id, .value = float(old.skipIt)});
    // With nothing to carry over, "items" is left as it stands.
    if (!items.empty()) writeValue(Writer(inventory["items"]), items);
}

} // namespace ys
