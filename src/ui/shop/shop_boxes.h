/*
 * Declares the boxes of the shop and the rows inside them. `AddItemToList` is the way in: it
 * resolves the item's look, lets the concrete box create a row from its own template, then fills
 * and stores that row. The template class keeps the typed rows, while its base holds what does not
 * depend on the row type, so boxes of different kinds can be handled through one reference. Themes
 * arrive separately through `IShopTheme`.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "progress/shop/shop_data.h"
#include "progress/shop/shop_theme_so.h"

namespace ys {

class BaseShopItemSO;

class IShopTheme {
public:
    virtual void SetTheme(const ShopThemeSO::ThemeData& theme) = 0;

protected:
    // Protected and not virtual: a theme target cannot be deleted through this interface.
    ~IShopTheme() = default;
};

/// One thing in a box of the shop.
class UIShopContentItem : public Component {
public:
    void fields(Fields& f) override;

    const std::string& Title() const { return _titleTextObject->text(); }
    void setTitle(std::string_view text) { _titleTextObject->setText(text); }
    const std::string& Description() const { return _descriptionTextObject->text(); }
    void setDescription(std::string_view text) { _descriptionTextObject->setText(text); }
    Sprite Icon() const { return _iconImage->sprite(); }
    void setIcon(Sprite sprite);

protected:
    Handle<Text> _titleTextObject;
    Handle<Text> _descriptionTextObject;

private:
    Handle<Image> _iconImage;
};

class UIShopBundleItem : public UIShopContentItem {};

class UIShopGridItem : public UIShopContentItem {
public:
    void fields(Fields& f) override;
    Sprite Background() const { return _backgroundImage->sprite(); }
    void setBackground(Sprite sprite) { _backgroundImage->setSprite(sprite); }

    // The product this row stands for. `AddItemToList` does not set it, so whoever adds the row
    // must, because `CheckConditions` passes it to the condition.
    ShopProductJsonData JsonData;

private:
    Handle<Image> _backgroundImage;
};

class UIShopOfferItem : public UIShopContentItem {
public:
    void ToggleTexts(bool on);
};

/// A box of the shop, whatever its rows are.
class UIShopContentObjectBase : public Component, public IShopTheme {
public:
    void fields(Fields& f) override;

    const std::string& Title() const { return _titleTextObject->text(); }
    void setTitle(std::string_view text) { _titleTextObject->setText(text); }
    // Gives an empty sprite for a box that has no background image.
    Sprite Background() const { return _backgroundImage ? _backgroundImage->sprite() : Sprite(); }
    void setBackground(Sprite sprite);

protected:
    // All that a row displays, worked out before the row is created, so a rejected item leaves no
    // half-filled row behind.
    struct RowLook {
        std::string title;
        std::string description;
        Sprite icon;
    };

    /// Nothing for an unknown item, or a value that does not fit its kind.
    std::optional<RowLook> lookOf(const ShopItemJsonData& item, Handle<BaseShopItemSO>* itemSo) const;

    Handle<ShopThemeSO> _shopThemeSo;
    // The parent under which new rows are created.
    Handle<SceneObject> _itemListRoot;

private:
    Handle<Image> _backgroundImage;
    Handle<Text> _titleTextObject;
};

/// A box with rows of the kind Item.
template <class Item>
class UIShopContentObject : public UIShopContentObjectBase {
public:
    // Counts hidden rows as well, since hiding one does not take it out of `_items`.
    int ItemCount() const { return int(_items.size()); }

    /// The new row; none for an item that cannot be shown.
    Handle<Item> AddItemToList(const ShopItemJsonData& itemJsonData, Handle<BaseShopItemSO>* itemSo = nullptr) {
        const auto look = lookOf(itemJsonData, itemSo);
        if (!look) return {};
        // The handle is copied out of the vector, so it stays usable when later rows make the
        // vector grow.
        const Handle<Item> row = _items.emplace_back(CreateItem());
        row->setTitle(look->title);
        row->setDescription(look->description);
        row->setIcon(look->icon);
        return row;
    }

    // Clears the handles along with the objects, so the box can be filled again from empty.
    void DestroyItems() {
        for (const auto& row : _items) row->object().destroy();
        _items.clear();
    }

protected:
    // Called only after the item's look was resolved; the new row must be ready for its title,
    // description and icon to be set.
    virtual Handle<Item> CreateItem() = 0;

    std::vector<Handle<Item>> _items;
};

/// The things that one bundle holds.
class UIShopBundleBox : public UIShopContentObject<UIShopBundleItem> {
public:
    // Themes the box itself, whereas a grid box themes its rows.
    void SetTheme(const ShopThemeSO::ThemeData& theme) override { setBackground(theme.bundleBoxSprite); }

private:
    Handle<UIShopBundleItem> CreateItem() override;
};

/// Single products under one description. Whenever it appears, it hides those that are no longer on offer.
class UIShopGridBox : public UIShopContentObject<UIShopGridItem> {
public:
    void fields(Fields& f) override;
    void SetTheme(const ShopThemeSO::ThemeData& theme) override;
    void setDescription(std::string_view text);
    void setDescriptionIcon(Sprite sprite);
    void CheckConditions();

    // Asked about each row's product whenever the box is enabled. It may be left empty, and then
    // no row is hidden.
    std::function<bool(const ShopBaseProductJsonData&)> checkCondition;

private:
    void onEnable() override { CheckConditions(); }
    Handle<UIShopGridItem> CreateItem() override;

    Handle<SceneObject> _descriptionBoxObject;
    Handle<Text> _descriptionTextObject;
    Handle<Image> _descriptionIconImage;
};

/// The box of an offer popup.
class UIShopOfferContent : public UIShopContentObject<UIShopOfferItem> {
public:
    void fields(Fields& f) override;
    // Offers take no look from the theme, but the interface demands the method.
    void SetTheme(const ShopThemeSO::ThemeData&) override {}

    // Hides the base's `Title`, and `setTitle` does likewise. Neither is virtual, so a call
    // through a base reference reaches the base's own title text instead of the popup's.
    const std::string& Title() const { return _popupTitleTextObject->text(); }
    void setTitle(std::string_view text) { _popupTitleTextObject->setText(text); }
    const std::string& Subtitle() const { return _popupSubtitleTextObject->text(); }
    void setSubtitle(std::string_view text) { _popupSubtitleTextObject->setText(text); }
    const std::string& Description() const { return _descriptionTextObject->text(); }
    void setDescription(std::string_view text) { _descriptionTextObject->setText(text); }
    void ToggleBackground(bool on) { _backgroundObject->setActive(on); }

private:
    Handle<UIShopOfferItem> CreateItem() override;

    Handle<SceneObject> _backgroundObject;
    Handle<Text> _popupTitleTextObject;
    Handle<Text> _popupSubtitleTextObject;
    Handle<Text> _descriptionTextObject;
};

} // namespace ys
