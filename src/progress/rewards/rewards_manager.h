#pragma once

#include "framework/data/text_asset.h"
#include "framework/singletons/singleton.h"
#include "progress/rewards/reward_items.h"

namespace ys {

/// Fills the chests from the document "rewards_chest_data_json" and pays rewards into the inventory. It shows nothing.
class RewardsManager : public BaseSingleton<RewardsManager> {
public:
    void fields(Fields& f) override;
    void Initialize();

    Handle<BaseRewardItemSO> GetRewardItemById(std::string_view scriptId) const;
    /// A chest needs no value. A value that is no number, or a chest inside itself, is logged and skipped.
    void GiveRewardItem(const BaseRewardItemSO* item, std::string_view value = {}) const;

private:
    using OpenChests = std::vector<const ChestRewardItemSO*>;

    void give(const BaseRewardItemSO* item, std::string_view value, OpenChests openChests) const;

    TextAsset _chestRewardsDefaultJson;
    std::vector<Handle<BaseRewardItemSO>> _rewardItemList;
};

} // namespace ys
