/*
 * Registers the kinds of shop item as asset types and binds the fields they share; no kind adds
 * fields of its own.
 */
#include "progress/shop/shop_items.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(MoneyShopItem);
REGISTER(NoAdsShopItem);
REGISTER(SkipitShopItem);
REGISTER(UltimateShopItem);
REGISTER(UnlimitedDoubleGunShopItem);
REGISTER(UnlimitedSkipitShopItem);
REGISTER(WeaponShopItem);

void BaseShopItemSO::fields(Fields& f) {
    f("id", id)("itemName", itemName)("itemDescription", itemDescription)("itemValueFormat", itemValueFormat);
    f("hasValue", hasValue);
}

} // namespace ys
