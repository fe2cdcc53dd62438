#pragma once

#include "framework/data/text_asset.h"
#include "framework/singletons/singleton.h"
#include "progress/shop/shop_data.h"
#include "progress/shop/shop_items.h"

#include <span>

namespace ys {

class InventorySO;

/// The moments at which the publisher is asked for an offer.
namespace OfferTriggerPoint {
inline constexpr const char* LevelLoaded = "level_loaded";
inline constexpr const char* SessionStarted = "session_started";
inline constexpr const char* SessionStartedNoAds = "session_started_noads";
inline constexpr const char* NotEnoughMoney = "not_enough_money";
inline constexpr const char* RWTapped = "rw_tapped";
inline constexpr const char* GloveClaimed = "glove_claimed";
} // namespace OfferTriggerPoint

/// Holds the shop's catalogue, tells what of it may be shown, and opens the offers that the publisher grants. Searches
/// give null or an empty handle when nothing matches.
class ShopManager : public BaseSingleton<ShopManager> {
public:
    void fields(Fields& f) override;

    const ShopJsonData& JsonData() const { return _shopJsonData; }
    bool IsShopEnabled() const { return _shopJsonData.enabled; }
    const std::vector<ShopBaseProductJsonData>& products() const { return _cachedShopProducts; }
    /// Throws for a product without a definition.
    const ProductJsonData& GetProductJsonData(std::string_view productId) const;
    bool CheckShopProductCondition(const ShopBaseProductJsonData& product) const;
    /// False for what the player already has without limit.
    bool CheckAddItemCondition(const ShopItemJsonData& item) const;

    Handle<BaseShopItemSO> GetShopItem(std::string_view id) const;
    bool IsShopItemExists(std::string_view id) const { return GetShopItem(id); }
    bool IsShopItemsExists(std::span<const std::string> ids) const;
    /// In the order of the assets.
    std::vector<Handle<BaseShopItemSO>> GetShopItems(std::span<const std::string> ids) const;

    const OfferPopupJsonData* GetPopupJsonData(std::string_view productJsonId) const;
    const OfferPopupJsonData* GetPopupJsonDataByOfferId(std::string_view offerId) const;
    /// Asks for an offer and ends when its popup has closed, or as soon as it is clear that none shows.
    static Routine RunLogicPopupOfferMetaDataRoutine(std::string triggerPoint);

private:
    void onAwake() override;
    void readCatalogue(const Reader& document);
    bool isHeld(std::string_view productId) const;
    bool hasReachedWeapon(const ShopItemJsonData& item) const;

    TextAsset _shopDefaultJson;
    TextAsset _offerPopupDefaultJson;
    TextAsset _productsJson;
    std::vector<Handle<BaseShopItemSO>> _shopItems;
    Handle<InventorySO> _inventorySo;
    ShopJsonData _shopJsonData;
    std::vector<ShopBaseProductJsonData> _cachedShopProducts;
    std::vector<OfferPopupJsonData> _offerPopups;
    std::vector<ProductJsonData> _productDefinitions;
};

} // namespace ys
