/*
 * Declares the shared data of a shop item and empty subclasses whose type alone tells the kinds
 * apart.
 */
#pragma once

#include "engine/content/data_asset.h"

namespace ys {

/// A kind of thing that the shop sells.
class BaseShopItemSO : public DataAsset {
public:
    void fields(Fields& f) override;

    // ShopManager::GetShopItem searches by this.
    std::string id;
    std::string itemName;
    std::string itemDescription;
    std::string itemValueFormat;
    bool hasValue = false;
};

class MoneyShopItem : public BaseShopItemSO {};
class NoAdsShopItem : public BaseShopItemSO {};
class SkipitShopItem : public BaseShopItemSO {};
class UltimateShopItem : public BaseShopItemSO {};
class UnlimitedDoubleGunShopItem : public BaseShopItemSO {};
class UnlimitedSkipitShopItem : public BaseShopItemSO {};
// ShopManager reads the value that goes with this kind as a year.
class WeaponShopItem : public BaseShopItemSO {};

} // namespace ys
