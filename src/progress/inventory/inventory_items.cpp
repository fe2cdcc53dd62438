/*
 * Registers the item classes, names the content fields they share, and fills value formats so that
 * a format error shows up as text instead of an exception.
 */
#include "progress/inventory/inventory_items.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(NoAdsItemSO);
REGISTER(SkipitTicketItemSO);
REGISTER(DoubleGunItemSO);
REGISTER(MoneyBonusItemSO);
REGISTER(GlobalCurrencyBonusItemSO);
REGISTER(MetaCurrencyBonusItemSO);
REGISTER(BuildingCurrencyBonusItemSO);
REGISTER(MetaDroneItemSO);
REGISTER(MetaWeekPassItemSO);
REGISTER(TripleGunItemSO);
REGISTER(UpgradeTicketItemSO);

std::string formatItemValue(const std::string& format, std::initializer_list<FormatArg> values) {
    try {
        return formatTextList(format, {values.begin(), values.size()});
    } catch (const FormatError&) {
        return "[FORMAT_ERROR(" + format + ")]";
    }
}

// The item classes add no fields of their own, so this one list serves them all.
void BaseInventoryItem::fields(Fields& f) {
    f("id", id)("title", title)("description", description)("valueFormat", valueFormat);
    f("unlimitedFormat", unlimitedFormat)("icon", icon);
}

} // namespace ys
