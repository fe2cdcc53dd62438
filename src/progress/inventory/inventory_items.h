#pragma once

#include "engine/canvas/sprite.h"
#include "engine/content/data_asset.h"
#include "engine/core/format.h"

namespace ys {

/// Fills a format that content supplies; one that does not fit the values gives "[FORMAT_ERROR(format)]".
std::string formatItemValue(const std::string& format, std::initializer_list<FormatArg> values);

/// Something that the player owns as a count, for a time or for good. The inventory finds an item by its class.
class BaseInventoryItem : public DataAsset {
public:
    void fields(Fields& f) override;

    template <class... Values>
    std::string GetFormattedValue(const Values&... values) const {
        return formatItemValue(valueFormat, {FormatArg(values)...});
    }

    std::string id; // the key of its saved row
    std::string title;
    std::string description;
    std::string valueFormat;
    std::string unlimitedFormat;
    Sprite icon;
};

class NoAdsItemSO : public BaseInventoryItem {};
class SkipitTicketItemSO : public BaseInventoryItem {};
class DoubleGunItemSO : public BaseInventoryItem {};

// Kinds that can be owned but have no effect.
class MoneyBonusItemSO : public BaseInventoryItem {};
class GlobalCurrencyBonusItemSO : public BaseInventoryItem {};
class MetaCurrencyBonusItemSO : public BaseInventoryItem {};
class BuildingCurrencyBonusItemSO : public BaseInventoryItem {};
class MetaDroneItemSO : public BaseInventoryItem {};
class MetaWeekPassItemSO : public BaseInventoryItem {};
class TripleGunItemSO : public BaseInventoryItem {};
class UpgradeTicketItemSO : public BaseInventoryItem {};

} // namespace ys
