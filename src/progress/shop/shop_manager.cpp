/*
 * Loads the shop's catalogue, popup texts and product definitions on waking, then answers which
 * products and items may be shown to this player. Products, their definitions and their popup
 * texts are joined by product id, while purchases and publisher offers are matched through the
 * offer ids in a definition. The offer routine asks OfferMetaDataHolder, which looks up the texts
 * here again, and then waits frame by frame on a request object that the callbacks fill in.
 */
#include "progress/shop/shop_manager.h"

#include "engine/core/format.h"
#include "framework/remote/custom_json_utility.h"
#include "framework/remote/remote_service.h"
#include "platform/log.h"
#include "popups/offers/offer_popups.h"
#include "progress/definitions/glove_so.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/inventory_so.h"
#include "progress/shop/offer_meta_data_holder.h"
#include "progress/stats/instant_data.h"
#include "run/levels/level_manager.h"

namespace ys {

REGISTER(ShopManager);

namespace {

/// Shared with the callbacks, which may come after the routine has died.
struct OfferRequest {
    bool answered = false;
    bool closed = false;
    std::optional<OfferData> offer;
    OfferPopupJsonData texts;
};

// Returns at once with a request that may still be unanswered; the caller polls it. The callback
// holds its own share of the request, so a late answer still has somewhere to write.
std::shared_ptr<OfferRequest> askForOffer(const std::string& triggerPoint) {
    auto request = std::make_shared<OfferRequest>();
    OfferMetaDataHolder::instance()->askIAPPopup(triggerPoint,
                                                 [request](const OfferData* offer, const OfferPopupJsonData* texts) {
                                                     // Set before the check below, so that a refusal ends
                                                     // the caller's wait too.
                                                     request->answered = true;
                                                     if (!offer || !texts) return;
                                                     // Copied because both pointers last only for this
                                                     // call, while the popup is requested later from the
                                                     // routine.
                                                     request->offer = *offer;
                                                     request->texts = *texts;
                                                 });
    return request;
}

/// Whether a popup has opened.
bool showOffer(const std::shared_ptr<OfferRequest>& request, std::string_view triggerPoint) {
    // Passed for both of the popup's callbacks, so whichever runs ends the wait.
    const Action done = [request] { request->closed = true; };
    if (triggerPoint != OfferTriggerPoint::GloveClaimed)
        return NewOfferPopup::RequestPopup(*request->offer, request->texts, done, done);
    const int levelsAhead = RemoteService::getInt(RemoteKeys::glove_offer_popup_level_multiplier_integer, 1);
    // Without a next glove nothing is requested, and the result is false, so the routine does not
    // wait for a popup to close.
    return InventoryManager::getNextGloveSO(levelsAhead) &&
           NewGloveOfferPopup::RequestPopup(*request->offer, request->texts, done, done);
}

} // namespace

void ShopManager::fields(Fields& f) {
    f("_shopDefaultJson", _shopDefaultJson)("_offerPopupDefaultJson", _offerPopupDefaultJson);
    f("_productsJson", _productsJson)("_shopItems", _shopItems)("_inventorySo", _inventorySo);
}

void ShopManager::onAwake() {
    BaseSingleton::onAwake();
    // The definitions must be read first, because readCatalogue looks up each enabled product in
    // them.
    readJson(_productsJson.text(), _productDefinitions, _productsJson.path());
    CustomJsonUtility::readRemote(RemoteKeys::shop_segment_data_json, _shopDefaultJson,
                                  [this](const Reader& document) { readCatalogue(document); });
    CustomJsonUtility::TryParseRemote(RemoteKeys::popup_segment_data_json, _offerPopupDefaultJson, _offerPopups);

    Log::info("[IAPManager::CacheProducts] Caching shop products...");
    // products() copies the whole tree on each call, so the list is built once here, after the
    // catalogue has settled.
    _cachedShopProducts = _shopJsonData.products();
    Log::info("[IAPManager::CacheProducts] Caching shop products done! (Total Products: {0})",
              _cachedShopProducts.size());
}

void ShopManager::readCatalogue(const Reader& document) {
    _shopJsonData = readAs<ShopJsonData>(document);
    // Throws for a product that this build cannot show, so that the built-in catalogue serves.
    for (const auto& product : _shopJsonData.products())
        if (product.enabled) GetProductJsonData(product.id);
}

// The reference points into _productDefinitions, which is filled in onAwake.
const ProductJsonData& ShopManager::GetProductJsonData(std::string_view productId) const {
    if (const auto* product = findBy(_productDefinitions, &ProductJsonData::id, productId)) return *product;
    throw ContentError(fmt::format("[ShopManager] the product '{}' has no definition", productId));
}

// A product counts as held once any offer that sells it was bought: with offer ids a and b, a
// purchase of b is enough. A product without a definition is never held.
bool ShopManager::isHeld(std::string_view productId) const {
    const auto* product = findBy(_productDefinitions, &ProductJsonData::id, productId);
    const auto& purchased = _inventorySo->purchasedOfferIds;
    return product && std::ranges::find_first_of(purchased, product->offerIds) != purchased.end();
}

// An item with the value 1950 is reached when the run's year is 1950 or later. A value that is not
// a number never counts as reached.
bool ShopManager::hasReachedWeapon(const ShopItemJsonData& item) const {
    const auto year = parseInt(item.value);
    return GetShopItem(item.scriptItemId).as<WeaponShopItem>() && year && InstantData::year() >= *year;
}

bool ShopManager::CheckShopProductCondition(const ShopBaseProductJsonData& product) const {
    // Tested before the lookup, which throws, so a disabled product needs no definition.
    if (!product.enabled) return false;
    const ProductJsonData& contents = GetProductJsonData(product.id);
    if (contents.isOneTime && isHeld(product.id)) return false;
    // A single product is hidden as soon as one of its weapons is reached; a bundle stays,
    // whatever weapons it holds.
    if (!product.isBundle &&
        std::ranges::any_of(contents.items, [this](const auto& item) { return hasReachedWeapon(item); }))
        return false;
    return !product.dependencies ||
           std::ranges::any_of(*product.dependencies, [this](const auto& id) { return isHeld(id); });
}

bool ShopManager::CheckAddItemCondition(const ShopItemJsonData& item) const {
    const auto kind = GetShopItem(item.scriptItemId);
    if (kind.as<NoAdsShopItem>()) return !InventoryManager::boughtNoAds();
    // Unlimited skips make both the counted and the unlimited kind pointless, so one test covers
    // them.
    if (kind.as<SkipitShopItem>() || kind.as<UnlimitedSkipitShopItem>()) return !InventoryManager::isSkipItUnlimited();
    if (kind.as<UnlimitedDoubleGunShopItem>()) return !InventoryManager::isDualGunUnlimited();
    return true;
}

Handle<BaseShopItemSO> ShopManager::GetShopItem(std::string_view id) const {
    return findShared(_shopItems, &BaseShopItemSO::id, id);
}

// True for an empty list.
bool ShopManager::IsShopItemsExists(std::span<const std::string> ids) const {
    return std::ranges::all_of(ids, [this](const auto& id) { return IsShopItemExists(id); });
}

std::vector<Handle<BaseShopItemSO>> ShopManager::GetShopItems(std::span<const std::string> ids) const {
    // Starts from a copy of all the handles and drops those not asked for, so an id given twice
    // still yields its item once and an unknown id is passed over.
    auto items = _shopItems;
    std::erase_if(items, [&](const auto& item) { return std::ranges::count(ids, item->id) == 0; });
    return items;
}

const OfferPopupJsonData* ShopManager::GetPopupJsonData(std::string_view productJsonId) const {
    return findBy(_offerPopups, &OfferPopupJsonData::id, productJsonId);
}

// Goes from the offer to the first product that lists it, then to that product's texts. The search
// ends there, even if that product has no texts.
const OfferPopupJsonData* ShopManager::GetPopupJsonDataByOfferId(std::string_view offerId) const {
    for (const ProductJsonData& product : _productDefinitions)
        if (std::ranges::count(product.offerIds, offerId) > 0) return GetPopupJsonData(product.id);
    return nullptr;
}

Routine ShopManager::RunLogicPopupOfferMetaDataRoutine(std::string triggerPoint) {
    Log::info("[ShopManager::RunLogicPopupOfferMetaDataRoutine] Trigger point: {}", triggerPoint);
    if (LevelManager::isCalendarLevel() || !instance()) co_return;

    const auto request = askForOffer(triggerPoint);
    while (!request->answered) co_await nextFrame();
    // The offer must be tested first, since showOffer dereferences it.
    if (!request->offer || !showOffer(request, triggerPoint)) co_return;
    while (!request->closed) co_await nextFrame();
}

} // namespace ys
