/*
 * Binds the shop's templates, tab themes and icon list to their asset keys, and looks up icons by
 * id for the shop's views.
 */
#include "progress/shop/shop_theme_so.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "progress/records/rows.h"

namespace ys {

REGISTER(ShopThemeSO);

void ShopThemeSO::ThemeData::fields(Fields& f) {
    f("tabSprite", tabSprite)("backgroundSprite", backgroundSprite)("bundleBoxSprite", bundleBoxSprite);
    f("gridItemBoxSprite", gridItemBoxSprite);
}

void ShopThemeSO::IconData::fields(Fields& f) {
    f("id", id)("icon", icon);
}

void ShopThemeSO::fields(Fields& f) {
    f("tabTemplate", tabTemplate)("contentTemplate", contentTemplate)("bundleBoxTemplate", bundleBoxTemplate);
    f("bundleItemTemplate", bundleItemTemplate)("gridBoxTemplate", gridBoxTemplate);
    f("gridItemTemplate", gridItemTemplate)("popupOfferItemTemplate", popupOfferItemTemplate)("themes", themes);
    f("iconList", iconList);
}

Sprite ShopThemeSO::GetIcon(std::string_view iconId) const {
    // Trimming serves only to spot a blank id, which skips the search; any other id is searched
    // for as given, with its spaces.
    const auto* row = trim(iconId).empty() ? nullptr : findBy(iconList, &IconData::id, iconId);
    return row ? row->icon : Sprite();
}

} // namespace ys
