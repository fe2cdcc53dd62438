#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/template.h"
#include "popups/tutorial/tutorial_selectable.h"
#include "ui/buttons/ui_base_video_button.h"

namespace ys {

class Image;

/// Switches an image on, with that picture.
void showWith(Image& image, Sprite sprite);
/// Switches a label on, with that text.
void showWith(Text& label, std::string text);

class UILevelBadge : public Component {
public:
    void fields(Fields& f) override;
    void setLevel(int level);

private:
    Handle<Text> _levelTextObject;
};

/// The item popup's button that equips or unequips.
class UIEquipButton : public Component, public IEquipButtonSelectable {
public:
    void fields(Fields& f) override;
    RectTransform& rectTransform() const override;
    Button& button() const { return *_button; }
    /// The action on offer, not the item's state: true reads "EQUIP".
    bool IsEquipped() const { return _isEquipped; }
    void setIsEquipped(bool isEquipped);

private:
    void onEnable() override { setActive(true); }
    void onDisable() override { setActive(false); }

    Handle<Image> _buttonImage;
    Handle<Button> _button;
    Handle<Text> _textObject;
    Sprite _equipBackground, _unequipBackground;
    bool _isEquipped = false;
};

/// The item popup's pay-or-watch button, with a second face for an item at its last level.
class UILevelUpButton : public UIBaseVideoButton, public ILevelUpButtonSelectable {
public:
    void fields(Fields& f) override;
    RectTransform& rectTransform() const override;
    /// The label's first text is the format.
    void setValueText(const std::string& value);
    void ToggleMaxed(bool isMaxed);
    bool Validate() override { return !_isMaxed && UIBaseVideoButton::Validate(); }

private:
    void onEnable() override;
    void onDisable() override;

    Handle<SceneObject> _maxedRoot, _normalRoot;
    Handle<Text> _valueTextObject;
    std::optional<std::string> _initialFormat;
    bool _isMaxed = false;
};

/// One stat, and what the next level makes of it. Builder() hides every part; each setter shows its own.
class UIStatsShowerItem : public Component {
public:
    void fields(Fields& f) override;
    UIStatsShowerItem& Builder();
    UIStatsShowerItem& SetIcon(Sprite sprite);
    UIStatsShowerItem& SetTitle(std::string title);
    UIStatsShowerItem& SetValue(std::string value);
    UIStatsShowerItem& SetCompareValue(std::string value);

private:
    Handle<Image> _iconImage;
    Handle<Text> _titleTextObject, _valueTextObject, _compareValueTextObject;
    Handle<SceneObject> _compareIcon;
};

/// A list of stats.
class UIStatsShower : public Component {
public:
    void fields(Fields& f) override;
    UIStatsShowerItem& CreateItem();
    void DestroyItems();

private:
    Template<UIStatsShowerItem> _itemTemplate;
    std::vector<Handle<UIStatsShowerItem>> _items;
};

} // namespace ys
