/*
 * Fills the chests from JSON and pays rewards by the class of the item. Initialize() writes the
 * contents into the chest assets and give() reads them, so it has to run before a chest is paid. A
 * chest is opened entry by entry, and the other kinds turn their text value into a number for
 * InventoryManager.
 */
#include "progress/rewards/rewards_manager.h"

#include "framework/remote/custom_json_utility.h"
#include "framework/remote/remote_keys.h"
#include "platform/log.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/rows.h"

namespace ys {

REGISTER(RewardsManager);

namespace {

struct RewardChestJsonData {
    std::string chestScriptId;
    std::vector<RewardItemJsonData> items;

    void fields(Fields& f) { f("chestScriptId", chestScriptId)("items", items); }
};

// The parsed type must match the parameter of the paying function: float for money, int for the
// other two.
template <class Amount>
void pay(void (*add)(Amount), std::optional<Amount> amount, const BaseRewardItemSO& item) {
    // An infinity or NaN would stay in the balance, so it is refused like a text that is no
    // number.
    if (amount && std::isfinite(*amount))
        add(*amount);
    else
        Log::warning("[RewardsManager::GiveRewardItem] The value of '{}' is not a number; skipped.", item.id);
}

} // namespace

void RewardsManager::fields(Fields& f) {
    f("_chestRewardsDefaultJson", _chestRewardsDefaultJson)("_rewardItemList", _rewardItemList);
}

void RewardsManager::Initialize() {
    // The built-in contents are the chests' own: a remote document that names only some chests leaves the others full.
    for (const RemoteKeys::Key key : {RemoteKeys::Key(), RemoteKeys::rewards_chest_data_json}) {
        // A new list for each pass keeps the rows of the first out of the second.
        std::vector<RewardChestJsonData> rows;
        CustomJsonUtility::TryParseRemote(key, _chestRewardsDefaultJson, rows);
        // A row replaces the whole contents of its chest; a row whose id names no chest is passed
        // over.
        for (const RewardChestJsonData& row : rows)
            if (const auto chest = GetRewardItemById(row.chestScriptId).as<ChestRewardItemSO>())
                chest->contentItemsJson = row.items;
    }
}

Handle<BaseRewardItemSO> RewardsManager::GetRewardItemById(std::string_view scriptId) const {
    return findShared(_rewardItemList, &BaseRewardItemSO::id, scriptId);
}

void RewardsManager::GiveRewardItem(const BaseRewardItemSO* item, std::string_view value) const {
    give(item, value, {});
}

// The list of open chests is passed by value, so it holds only the path down to this item. A chest
// may hold the same chest twice side by side, but A in B in A stops at the second A. A null item
// matches no class and pays nothing.
void RewardsManager::give(const BaseRewardItemSO* item, std::string_view value, OpenChests openChests) const {
    if (const auto* chest = dynamic_cast<const ChestRewardItemSO*>(item)) {
        if (std::ranges::count(openChests, chest) > 0)
            return Log::warning("[RewardsManager::GiveRewardItem] The chest '{}' contains itself; skipped.", chest->id);
        openChests.push_back(chest);
        for (const auto& entry : chest->contentItemsJson)
            give(GetRewardItemById(entry.scriptItemId), entry.value, openChests);
    } else if (dynamic_cast<const MoneyRewardItemSO*>(item)) {
        pay(InventoryManager::addMoney, parseFloat(value), *item);
    } else if (dynamic_cast<const SkipitRewardItemSO*>(item)) {
        pay(InventoryManager::onBoughtSkipIt, parseInt(value), *item);
    } else if (dynamic_cast<const MetaCurrencyRewardItemSO*>(item)) {
        pay(InventoryManager::addMetaCurrency, parseInt(value), *item);
    }
}

} // namespace ys
