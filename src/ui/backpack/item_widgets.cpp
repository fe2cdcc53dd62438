/*
 * Holds the small widgets of the backpack popup: a level badge, equip and level-up buttons, and a
 * list of stat rows. The list creates rows from a template and keeps them until DestroyItems. A
 * row is filled through chained calls that begin with Builder, which hides every part; each setter
 * then shows just the part it fills.
 */
#include "ui/backpack/item_widgets.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/text/text.h"

namespace ys {

REGISTER(UIEquipButton);
REGISTER(UILevelBadge);
REGISTER(UILevelUpButton);
REGISTER(UIStatsShower);
REGISTER(UIStatsShowerItem);

// Switches the object on as well, which undoes the hiding done by UIStatsShowerItem::Builder.
void showWith(Image& image, Sprite sprite) {
    image.object().setActive(true);
    image.setSprite(sprite);
}

void showWith(Text& label, std::string text) {
    label.object().setActive(true);
    label.setText(std::move(text));
}

void UILevelBadge::fields(Fields& f) {
    f("_levelTextObject", _levelTextObject);
}

void UILevelBadge::setLevel(int level) {
    _levelTextObject->setText(toText(level));
}

void UIEquipButton::fields(Fields& f) {
    f("_buttonImage", _buttonImage)("_button", _button)("_textObject", _textObject);
    f("_equipBackground", _equipBackground)("_unequipBackground", _unequipBackground);
}

RectTransform& UIEquipButton::rectTransform() const {
    return RectTransform::of(object());
}

// True shows "EQUIP", so the flag tells what a press offers, not whether the item is in use.
void UIEquipButton::setIsEquipped(bool isEquipped) {
    _isEquipped = isEquipped;
    _textObject->setText(isEquipped ? "EQUIP" : "UNEQUIP");
    _buttonImage->setSprite(isEquipped ? _equipBackground : _unequipBackground);
}

void UILevelUpButton::fields(Fields& f) {
    UIBaseVideoButton::fields(f);
    f("_maxedRoot", _maxedRoot)("_normalRoot", _normalRoot)("_valueTextObject", _valueTextObject);
}

RectTransform& UILevelUpButton::rectTransform() const {
    return RectTransform::of(object());
}

void UILevelUpButton::onEnable() {
    UIBaseVideoButton::onEnable();
    setActive(true);
}

void UILevelUpButton::onDisable() {
    UIBaseVideoButton::onDisable();
    setActive(false);
}

void UILevelUpButton::setValueText(const std::string& value) {
    // The label's first text is the format, and it is kept because the next line overwrites it. If
    // it were "COST {0}", the value 50 would leave "COST 50", with no placeholder for a later
    // call.
    if (!_initialFormat) _initialFormat = _valueTextObject->text();
    _valueTextObject->setText(formatText(*_initialFormat, value));
}

// The two roots swap, so just one shows at a time. Leaving the maxed state refreshes the status
// that entering it had switched off.
void UILevelUpButton::ToggleMaxed(bool isMaxed) {
    _isMaxed = isMaxed;
    if (isMaxed)
        DisableAllStatus();
    else
        RefreshStatus();
    _maxedRoot->setActive(isMaxed);
    _normalRoot->setActive(!isMaxed);
}

void UIStatsShowerItem::fields(Fields& f) {
    f("_iconImage", _iconImage)("_titleTextObject", _titleTextObject)("_valueTextObject", _valueTextObject);
    f("_compareIcon", _compareIcon)("_compareValueTextObject", _compareValueTextObject);
}

// Must come before the setters, or it hides what they have shown. Parts that are never set, such
// as the comparison at a last level, stay hidden.
UIStatsShowerItem& UIStatsShowerItem::Builder() {
    _iconImage->object().setActive(false);
    _compareIcon->setActive(false);
    for (const auto& label : {_titleTextObject, _valueTextObject, _compareValueTextObject})
        label->object().setActive(false);
    return *this;
}

UIStatsShowerItem& UIStatsShowerItem::SetIcon(Sprite sprite) {
    showWith(*_iconImage, sprite);
    return *this;
}

UIStatsShowerItem& UIStatsShowerItem::SetTitle(std::string title) {
    showWith(*_titleTextObject, std::move(title));
    return *this;
}

UIStatsShowerItem& UIStatsShowerItem::SetValue(std::string value) {
    showWith(*_valueTextObject, std::move(value));
    return *this;
}

UIStatsShowerItem& UIStatsShowerItem::SetCompareValue(std::string value) {
    _compareIcon->setActive(true);
    showWith(*_compareValueTextObject, std::move(value));
    return *this;
}

void UIStatsShower::fields(Fields& f) {
    f("_itemTemplate", _itemTemplate);
}

// The reference is to the row and not to its slot in the list, so it outlasts the creation of more
// rows, but not DestroyItems.
UIStatsShowerItem& UIStatsShower::CreateItem() {
    _items.push_back(instantiate(_itemTemplate, &object()));
    Layout::rebuildNow(object());
    return *_items.back();
}

void UIStatsShower::DestroyItems() {
    // The list is emptied before the first row goes, so it never holds destroyed rows. Destroying
    // at once keeps old rows from sharing the layout with new ones made straight after.
    for (const auto& item : std::exchange(_items, {})) item->object().destroyImmediately();
}

} // namespace ys
