/*
 * Binds the shop, product and popup documents to their structs, one key per field, with nested
 * lists bound through the fields of their own rows. ShopJsonData::products then flattens the
 * category tree into one list for callers that don't care about the layout.
 */
#include "progress/shop/shop_data.h"

#include "engine/content/fields.h"

namespace ys {

void ShopItemJsonData::fields(Fields& f) {
    f("scriptItemId", scriptItemId)("iconId", iconId)("value", value);
}

void ProductJsonData::fields(Fields& f) {
    f("id", id)("isOneTime", isOneTime)("offerIds", offerIds)("items", items);
}

void ShopBaseProductJsonData::fields(Fields& f) {
    // isBundle is not read from the document: a product is a bundle because it stands in
    // bundleItems, whose row type sets the flag on construction.
    f("enabled", enabled)("id", id)("title", title)("description", description)("dependencies", dependencies);
    f("OfferData", OfferData);
}

void ShopGridJsonData::fields(Fields& f) {
    f("description", description)("iconId", iconId)("items", items);
}

void ShopCategoryJsonData::fields(Fields& f) {
    f("enabled", enabled)("name", name)("description", description)("order", order)("items", items);
    f("bundleItems", bundleItems)("grids", grids);
}

void ShopJsonData::fields(Fields& f) {
    f("enabled", enabled)("categories", categories);
}

// A category with item A, bundle B and a grid of C and D gives A, B, C, D. Disabled entries are
// included, and the order field plays no part.
std::vector<ShopBaseProductJsonData> ShopJsonData::products() const {
    std::vector<ShopBaseProductJsonData> all;
    // Copying cuts each row down to the base type. isBundle lives in the base, so bundles can
    // still be told apart.
    const auto append = [&](const auto& list) { all.insert(all.end(), list.begin(), list.end()); };
    for (const ShopCategoryJsonData& category : categories) {
        append(category.items);
        append(category.bundleItems);
        for (const ShopGridJsonData& grid : category.grids) append(grid.items);
    }
    return all;
}

void OfferPopupJsonData::fields(Fields& f) {
    f("id", id)("title", title)("subtitle", subtitle)("description", description);
}

void ShopPopupJsonData::fields(Fields& f) {
    f("enabled", enabled)("title", title)("subtitle", subtitle)("description", description);
    f("forcedShowLevels", forcedShowLevels)("minInterstitial", minInterstitial)("maxInterstitial", maxInterstitial);
    f("interstitialFrequence", interstitialFrequence)("minLevelRequirement", minLevelRequirement);
    f("levelFrequence", levelFrequence)("maxShown", maxShown);
}

} // namespace ys
