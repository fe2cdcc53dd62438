#pragma once

#include "progress/inventory/inventory_items.h"

namespace ys {

/// One reward, as the chests, the calendar and the battle pass name it.
struct RewardItemJsonData {
    std::string scriptItemId; // the id of a reward item
    std::string iconId;
    std::string value;
    float duration = 0;

    void fields(Fields& f);
};

/// A kind of reward, with its texts and icons.
class BaseRewardItemSO : public DataAsset {
public:
    struct IconData {
        std::string iconId;
        Sprite sprite;
        Sprite claimedSprite;

        void fields(Fields& f);
    };

    void fields(Fields& f) override;

    template <class... Values>
    std::string GetFormattedValue(const Values&... values) const {
        return formatItemValue(itemValueFormat, {FormatArg(values)...});
    }
    Sprite GetIcon(bool isClaimed = false) const;
    /// The first icon stands in for an unknown id.
    Sprite GetIconById(std::string_view iconId, bool isClaimed = false) const;

    std::string id;
    std::string itemName;
    std::string itemDescription;
    std::string itemValueFormat;
    bool hasValue = false;
    std::vector<IconData> iconList;
};

class ChestRewardItemSO : public BaseRewardItemSO {
public:
    void fields(Fields& f) override;

    std::vector<RewardItemJsonData> contentItemsJson;
};

class MoneyRewardItemSO : public BaseRewardItemSO {};
class SkipitRewardItemSO : public BaseRewardItemSO {};
class MetaCurrencyRewardItemSO : public BaseRewardItemSO {};

} // namespace ys
