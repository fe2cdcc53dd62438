#pragma once

#include "ui/shop/shop_boxes.h"
#include "ui/widgets/ui_tabs.h"

namespace ys {

/// The tab of one category of the shop.
class UITabShop : public UITabCard, public IShopTheme {
public:
    void fields(Fields& f) override;
    void SetTheme(const ShopThemeSO::ThemeData& theme) override { setBackground(theme.tabSprite); }

    const std::string& Text() const { return _textObject->text(); }
    void setText(std::string_view text) { _textObject->setText(text); }
    Sprite Background() const { return _background->sprite(); }
    void setBackground(Sprite sprite) { _background->setSprite(sprite); }

private:
    Handle<Image> _background;
    Handle<ys::Text> _textObject;
};

/// The boxes of one category: first its bundles, then its grids.
class UITabShopContent : public UITabContent, public IShopTheme {
public:
    void fields(Fields& f) override;
    /// Before InitializeProducts.
    void SetTheme(const ShopThemeSO::ThemeData& theme) override;

    void InitializeProducts(const ShopCategoryJsonData& category);
    int ContentCount() const { return int(_list.size()); }
    void DestroyContents();

private:
    void buildBundle(const ShopBundleJsonData& bundle);
    void buildGrid(const ShopGridJsonData& grid);
    void keepIfFilled(UIShopContentObjectBase& box, int rowCount);

    Handle<ShopThemeSO> _shopThemeSo;
    ShopThemeSO::ThemeData _themeData;
    std::vector<Handle<UIShopContentObjectBase>> _list;
};

/// Makes a tab with its content for each enabled category that has something to show, by ascending order.
std::vector<Handle<UITab>> buildShopTabs(const ShopJsonData& catalogue, const ShopThemeSO& themeSo,
                                         SceneObject& tabsRoot, SceneObject& contentsRoot);

} // namespace ys
