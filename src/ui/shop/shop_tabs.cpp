/*
 * Builds the shop's tabs and their pages from the catalogue. `buildShopTabs` sorts the categories
 * and gives each enabled one a page, which fills itself with bundle boxes and grid boxes. Products
 * are filtered by `ShopManager` on the way, boxes without rows are destroyed, and so are pages
 * without boxes. A tab is made only once its page is known to hold something.
 */
#include "ui/shop/shop_tabs.h"

#include "engine/content/fields.h"
#include "platform/log.h"
#include "progress/shop/shop_manager.h"

namespace ys {

REGISTER(UITabShop);
REGISTER(UITabShopContent);

namespace {

bool isOnOffer(const ShopBaseProductJsonData& product) {
    return ShopManager::instance()->CheckShopProductCondition(product);
}

const std::vector<ShopItemJsonData>& contentsOf(const ShopBaseProductJsonData& product) {
    const auto& items = ShopManager::instance()->GetProductJsonData(product.id).items;
    if (items.empty()) Log::warning("[UITabShopContent] the product '{}' has no contents", product.id);
    return items;
}

} // namespace

void UITabShop::fields(Fields& f) {
    UITabCard::fields(f);
    f("_background", _background)("_textObject", _textObject);
}

void UITabShopContent::fields(Fields& f) {
    UITabContent::fields(f);
    f("_shopThemeSo", _shopThemeSo);
}

void UITabShopContent::SetTheme(const ShopThemeSO::ThemeData& theme) {
    // Kept because the boxes are made later, and `keepIfFilled` hands them this theme.
    _themeData = theme;
    setBackground(theme.backgroundSprite);
}

void UITabShopContent::InitializeProducts(const ShopCategoryJsonData& category) {
    // Makes a repeated call replace the old boxes instead of adding to them.
    DestroyContents();
    for (const auto& bundle : category.bundleItems)
        if (isOnOffer(bundle)) buildBundle(bundle);
    for (const auto& grid : category.grids) buildGrid(grid);
}

void UITabShopContent::DestroyContents() {
    for (const auto& box : _list) box->object().destroy();
    _list.clear();
}

void UITabShopContent::buildBundle(const ShopBundleJsonData& bundle) {
    const auto& items = contentsOf(bundle);
    const auto mayReceive = [](const auto& item) { return ShopManager::instance()->CheckAddItemCondition(item); };
    // A bundle is all or nothing: if one of three items may not be received, no box is made. An
    // empty list passes this test, but its box gets no rows and is destroyed at the end.
    if (!std::ranges::all_of(items, mayReceive)) return;

    const auto box = instantiate(_shopThemeSo->bundleBoxTemplate, Root());
    box->setTitle(bundle.title);
    for (const auto& item : items) box->AddItemToList(item);
    keepIfFilled(*box, box->ItemCount());
}

void UITabShopContent::buildGrid(const ShopGridJsonData& grid) {
    const auto box = instantiate(_shopThemeSo->gridBoxTemplate, Root());
    box->setDescription(grid.description);
    box->setDescriptionIcon(_shopThemeSo->GetIcon(grid.iconId));
    // Lets the box repeat the check each time it is enabled. Products that fail during the build
    // get no row, so they can appear only after a rebuild.
    box->checkCondition = isOnOffer;
    for (const auto& product : grid.items) {
        if (!isOnOffer(product)) continue;
        const auto& items = contentsOf(product);
        // A grid row shows one item, so a product with no items or with several is left out.
        if (items.size() != 1 || !ShopManager::instance()->CheckAddItemCondition(items.front())) continue;
        if (const auto row = box->AddItemToList(items.front())) row->JsonData = product;
    }
    keepIfFilled(*box, box->ItemCount());
}

void UITabShopContent::keepIfFilled(UIShopContentObjectBase& box, int rowCount) {
    if (rowCount == 0) return box.object().destroy();
    // Comes after the rows are in, because a grid box themes the rows it already has.
    box.SetTheme(_themeData);
    _list.emplace_back(box);
}

std::vector<Handle<UITab>> buildShopTabs(const ShopJsonData& catalogue, const ShopThemeSO& themeSo,
                                         SceneObject& tabsRoot, SceneObject& contentsRoot) {
    // Sorts a copy, as the catalogue is const. Categories of equal order keep their catalogue
    // sequence: orders 2, 1, 1 put the second first, then the third, then the first.
    auto categories = catalogue.categories;
    std::ranges::stable_sort(categories, {}, &ShopCategoryJsonData::order);

    std::vector<Handle<UITab>> tabs;
    for (const auto& category : categories) {
        if (!category.enabled) continue;
        // The theme follows the number of tabs made so far, so skipped categories use none up. If
        // the second of three is empty, the first gets theme 0 and the third gets theme 1.
        const auto& theme = themeSo.GetThemeById(int(tabs.size()));
        const auto content = instantiate(themeSo.contentTemplate, &contentsRoot);
        content->SetTheme(theme);
        content->InitializeProducts(category);
        if (content->ContentCount() == 0) {
            content->object().destroy();
            continue;
        }
        const auto tab = instantiate(themeSo.tabTemplate, &tabsRoot);
        tab->SetTheme(theme);
        tab->setText(category.name);
        tab->setContentObject(content);
        tabs.push_back(tab);
    }
    return tabs;
}

} // namespace ys
