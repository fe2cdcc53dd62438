#pragma once

#include "services/publisher/offer_data.h"

#include <optional>
#include <vector>

namespace ys {

/// One thing that a product gives.
struct ShopItemJsonData {
    std::string scriptItemId; // the id of a shop item
    std::string iconId;
    std::string value; // an amount, a year or an ultimate's id

    void fields(Fields& f);
};

/// What a product of the catalogue holds, and the offers under which it is sold. These are built in only.
struct ProductJsonData {
    std::string id;
    bool isOneTime = false;
    std::vector<std::string> offerIds;
    std::vector<ShopItemJsonData> items;

    void fields(Fields& f);
};

struct ShopBaseProductJsonData {
    bool enabled = false;
    std::string id;
    std::string title;
    std::string description;
    /// Products of which the player must hold one. Absent asks for nothing; empty hides the product.
    std::optional<std::vector<std::string>> dependencies;
    std::optional<ys::OfferData> OfferData;
    bool isBundle = false;

    void fields(Fields& f);
};

struct ShopProductJsonData : ShopBaseProductJsonData {};

struct ShopBundleJsonData : ShopBaseProductJsonData {
    ShopBundleJsonData() { isBundle = true; }
};

struct ShopGridJsonData {
    std::string description;
    std::string iconId;
    std::vector<ShopProductJsonData> items;

    void fields(Fields& f);
};

struct ShopCategoryJsonData {
    bool enabled = false;
    std::string name;
    std::string description;
    int order = 0;
    std::vector<ShopProductJsonData> items;
    std::vector<ShopBundleJsonData> bundleItems;
    std::vector<ShopGridJsonData> grids;

    void fields(Fields& f);
};

/// The catalogue: the document "shop_segment_data_json".
struct ShopJsonData {
    bool enabled = false;
    std::vector<ShopCategoryJsonData> categories;

    void fields(Fields& f);
    /// In document order.
    std::vector<ShopBaseProductJsonData> products() const;
};

/// A row of the document "popup_segment_data_json".
struct OfferPopupJsonData {
    std::string id; // a product's
    std::string title;
    std::string subtitle;
    std::string description;

    void fields(Fields& f);
};

/// When a shop popup may open. No document is read into it yet.
struct ShopPopupJsonData {
    bool enabled = false;
    std::string title, subtitle, description, forcedShowLevels;
    std::optional<int> minInterstitial, maxInterstitial, interstitialFrequence;
    std::optional<int> minLevelRequirement, levelFrequence, maxShown;

    void fields(Fields& f);
};

} // namespace ys
