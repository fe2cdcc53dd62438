/*
 * Fills a weapon tile and reports presses on it. A press sets isSelectedToFire and hands the
 * weapon and the tile to the callback from setData; a release only clears the flag. The highlight
 * is separate, and is changed through selected and unSelected.
 */
#include "ui/hud/ui_weapon_selection_item.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "progress/definitions/weapon_so.h"

namespace ys {

REGISTER(UIWeaponSelectionItem);

void UIWeaponSelectionItem::fields(Fields& f) {
    f("_backgroundImage", _backgroundImage)("_weaponImage", _weaponImage)("_countText", _countText);
    f("_damageText", _damageText)("_selectionObject", _selectionObject)("_disabledObject", _disabledObject);
    f("_damageImage", _damageImage)("isSelectedToFire", isSelectedToFire);
}

void UIWeaponSelectionItem::setData(Handle<WeaponSO> weaponSO, int count, float damage, SelectAction onSelectAction) {
    _weaponSO = weaponSO;
    _onSelectAction = std::move(onSelectAction);
    _weaponImage->setSprite(weaponSO->iconSprite);
    updateCount(count);
    updateDamage(damage);
    unSelected();
}

void UIWeaponSelectionItem::updateCount(int count) {
    if (_countText) _countText->setText(toText(count));
}

void UIWeaponSelectionItem::updateDamage(float damage) {
    // The label's own text serves as the format. It is kept before the first overwrite, as later
    // calls would find a finished number there.
    if (_damageFormat.empty()) _damageFormat = _damageText->text();
    _damageText->setText(formatText(_damageFormat, damage));
}

void UIWeaponSelectionItem::showSelection(bool shown) {
    // Once the tile is disabled, the highlight stays off.
    if (!_isDisabled) _selectionObject->setActive(shown);
}

void UIWeaponSelectionItem::disabled() {
    _isDisabled = true;
    // From here on updateCount finds no label and does nothing.
    if (_countText) _countText->object().destroy();
    _selectionObject->setActive(false);
    _damageImage->setActive(false);
    _disabledObject->setActive(true);
}

void UIWeaponSelectionItem::overrideSelectionStatus(bool status) {
    isSelectedToFire = status;
    if (status && _onSelectAction) _onSelectAction(_weaponSO, *this);
}

} // namespace ys
