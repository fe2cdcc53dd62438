/*
 * Turns the shop's item data into rows and fills the boxes that hold them. `lookOf` resolves an
 * item to a title, a description and an icon, and a box makes a row only when that succeeds. The
 * boxes differ in the row template they take from the shop theme and in what they do with a theme
 * or a condition. Row templates and general icons both come from `_shopThemeSo`, so it must be set
 * before the first row is added.
 */
#include "ui/shop/shop_boxes.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "platform/log.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/weapon_so.h"
#include "progress/shop/shop_manager.h"
#include "run/ultimates/base_ultimate_so.h"

namespace ys {

REGISTER(UIShopBundleBox);
REGISTER(UIShopBundleItem);
REGISTER(UIShopGridBox);
REGISTER(UIShopGridItem);
REGISTER(UIShopOfferContent);
REGISTER(UIShopOfferItem);

namespace {

/// An image without a sprite would be a plain square.
void showSprite(Image& image, Sprite sprite) {
    image.setSprite(sprite);
    image.object().setActive(bool(sprite));
}

// Returns `nullopt` itself, so that `lookOf` can log and give up in a single return statement.
std::nullopt_t skip(const ShopItemJsonData& item) {
    Log::warning("[UIShopContentObject] the item '{}' cannot have the value '{}'", item.scriptItemId, item.value);
    return std::nullopt;
}

} // namespace

void UIShopContentItem::fields(Fields& f) {
    f("_titleTextObject", _titleTextObject)("_descriptionTextObject", _descriptionTextObject)("_iconImage", _iconImage);
}

void UIShopContentItem::setIcon(Sprite sprite) {
    showSprite(*_iconImage, sprite);
}

void UIShopGridItem::fields(Fields& f) {
    UIShopContentItem::fields(f);
    f("_backgroundImage", _backgroundImage);
}

void UIShopOfferItem::ToggleTexts(bool on) {
    _titleTextObject->object().setActive(on);
    _descriptionTextObject->object().setActive(on);
}

void UIShopContentObjectBase::fields(Fields& f) {
    f("_shopThemeSo", _shopThemeSo)("_backgroundImage", _backgroundImage)("_titleTextObject", _titleTextObject);
    f("_itemListRoot", _itemListRoot);
}

// The background image is optional here; a box without one ignores the call.
void UIShopContentObjectBase::setBackground(Sprite sprite) {
    if (_backgroundImage) _backgroundImage->setSprite(sprite);
}

std::optional<UIShopContentObjectBase::RowLook> UIShopContentObjectBase::lookOf(const ShopItemJsonData& item,
                                                                                Handle<BaseShopItemSO>* itemSo) const {
    const auto kind = ShopManager::instance()->GetShopItem(item.scriptItemId);
    // Handed out before any check, so the caller learns the kind even when its value is rejected,
    // and gets an empty handle for an unknown item.
    if (itemSo) *itemSo = kind;
    if (!kind) return std::nullopt;

    // A name of blanks only becomes a single space, so the title text is never empty.
    RowLook look{trim(kind->itemName).empty() ? " " : kind->itemName, kind->itemDescription, {}};
    // This runs for weapons and ultimates too. With `hasValue` set, an ultimate whose id is not a
    // number is dropped here, before its lookup.
    if (kind->hasValue) {
        const auto value = parseFloat(item.value);
        if (!value) return skip(item);
        look.description = formatText(kind->itemValueFormat, *value);
    }
    if (kind.as<WeaponShopItem>()) {
        // The value is the weapon's year: "1911" looks up the weapon of 1911, while a value that
        // does not parse or a year without a weapon skips the item.
        const auto year = parseInt(item.value);
        const auto weapon = year ? GameData::getWeaponByYear(*year) : nullptr;
        if (!weapon) return skip(item);
        look.icon = weapon->iconSprite;
    } else if (kind.as<UltimateShopItem>()) {
        const auto ultimate = GameData::GetUltimateDataById(item.value);
        if (!ultimate) return skip(item);
        look.icon = ultimate->icon;
        // Replaces whatever description was set above.
        look.description = ultimate->title;
    } else {
        look.icon = _shopThemeSo->GetIcon(item.iconId);
    }
    return look;
}

Handle<UIShopBundleItem> UIShopBundleBox::CreateItem() {
    return instantiate(_shopThemeSo->bundleItemTemplate, _itemListRoot);
}

void UIShopGridBox::fields(Fields& f) {
    UIShopContentObject::fields(f);
    f("_descriptionBoxObject", _descriptionBoxObject)("_descriptionTextObject", _descriptionTextObject);
    f("_descriptionIconImage", _descriptionIconImage);
}

Handle<UIShopGridItem> UIShopGridBox::CreateItem() {
    return instantiate(_shopThemeSo->gridItemTemplate, _itemListRoot);
}

void UIShopGridBox::SetTheme(const ShopThemeSO::ThemeData& theme) {
    // Reaches only the rows that exist now, so the theme has to be applied after the rows are
    // added.
    for (const auto& row : _items) row->setBackground(theme.gridItemBoxSprite);
}

void UIShopGridBox::setDescription(std::string_view text) {
    _descriptionTextObject->setText(text);
    _descriptionBoxObject->setActive(!text.empty());
}

void UIShopGridBox::setDescriptionIcon(Sprite sprite) {
    if (_descriptionIconImage) showSprite(*_descriptionIconImage, sprite);
}

void UIShopGridBox::CheckConditions() {
    // Rows are switched off, not destroyed, so one can return at a later check. Without a
    // condition every row shows.
    for (const auto& row : _items) row->object().setActive(!checkCondition || checkCondition(row->JsonData));
}

void UIShopOfferContent::fields(Fields& f) {
    UIShopContentObject::fields(f);
    f("_backgroundObject", _backgroundObject)("_popupTitleTextObject", _popupTitleTextObject);
    f("_popupSubtitleTextObject", _popupSubtitleTextObject)("_descriptionTextObject", _descriptionTextObject);
}

Handle<UIShopOfferItem> UIShopOfferContent::CreateItem() {
    return instantiate(_shopThemeSo->popupOfferItemTemplate, _itemListRoot);
}

} // namespace ys
