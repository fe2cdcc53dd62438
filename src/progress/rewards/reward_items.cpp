/*
 * Names the fields of rewards and their icons, and picks the sprite that shows a reward. The
 * choice goes from the icon with the given id to the first icon, and then to an empty sprite.
 */
#include "progress/rewards/reward_items.h"

#include "engine/content/fields.h"
#include "progress/records/rows.h"

namespace ys {

REGISTER(ChestRewardItemSO);
REGISTER(MoneyRewardItemSO);
// Like the money and meta currency rewards, this type adds no data: RewardsManager::give() tells
// them apart by class alone.
REGISTER(SkipitRewardItemSO);
REGISTER(MetaCurrencyRewardItemSO);

void RewardItemJsonData::fields(Fields& f) {
    f("scriptItemId", scriptItemId)("iconId", iconId)("value", value)("duration", duration);
}

void BaseRewardItemSO::IconData::fields(Fields& f) {
    f("iconId", iconId)("sprite", sprite)("claimedSprite", claimedSprite);
}

void BaseRewardItemSO::fields(Fields& f) {
    f("id", id)("itemName", itemName)("itemDescription", itemDescription)("itemValueFormat", itemValueFormat);
    f("hasValue", hasValue)("iconList", iconList);
}

Sprite BaseRewardItemSO::GetIcon(bool isClaimed) const {
    if (iconList.empty()) return {};
    return isClaimed ? iconList.front().claimedSprite : iconList.front().sprite;
}

Sprite BaseRewardItemSO::GetIconById(std::string_view iconId, bool isClaimed) const {
    const auto* icon = findBy(iconList, &IconData::iconId, iconId);
    if (!icon) return GetIcon(isClaimed);
    return isClaimed ? icon->claimedSprite : icon->sprite;
}

void ChestRewardItemSO::fields(Fields& f) {
    // Without the base fields a chest would have no id, and the lookup by id could not find it.
    BaseRewardItemSO::fields(f);
    f("contentItemsJson", contentItemsJson);
}

} // namespace ys
