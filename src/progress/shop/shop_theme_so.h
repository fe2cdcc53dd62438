#pragma once

#include "engine/canvas/sprite.h"
#include "engine/content/data_asset.h"
#include "engine/scene/template.h"

namespace ys {

class UIShopBundleBox;
class UIShopBundleItem;
class UIShopGridBox;
class UIShopGridItem;
class UIShopOfferItem;
class UITabShop;
class UITabShopContent;

/// The templates, colours and icons from which the shop builds itself.
class ShopThemeSO : public DataAsset {
public:
    struct ThemeData {
        Sprite tabSprite;
        Sprite backgroundSprite;
        Sprite bundleBoxSprite;
        Sprite gridItemBoxSprite;

        void fields(Fields& f);
    };

    struct IconData {
        std::string id;
        Sprite icon;

        void fields(Fields& f);
    };

    void fields(Fields& f) override;
    /// Empty for a blank or unknown id.
    Sprite GetIcon(std::string_view iconId) const;
    /// The themes repeat.
    const ThemeData& GetThemeById(int idx) const { return themes.at(themes.empty() ? 0 : idx % themes.size()); }

    Template<UITabShop> tabTemplate;
    Template<UITabShopContent> contentTemplate;
    Template<UIShopBundleBox> bundleBoxTemplate;
    Template<UIShopBundleItem> bundleItemTemplate;
    Template<UIShopGridBox> gridBoxTemplate;
    Template<UIShopGridItem> gridItemTemplate;
    Template<UIShopOfferItem> popupOfferItemTemplate;
    std::vector<ThemeData> themes; // the tabs cycle through them
    std::vector<IconData> iconList;
};

} // namespace ys
