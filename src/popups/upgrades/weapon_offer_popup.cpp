/*
 * Offers a remotely set number of years and shows the weapon they would bring as a model on a
 * platform. updateData() fills the text, the comparison rows and the platform, and records the
 * offer as open in the saved backpack; grant() closes the offer and adds the years. The model
 * arrives asynchronously, so both exhibit() and hide() call removeModel() to keep at most one on
 * display.
 */
#include "popups/upgrades/weapon_offer_popup.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/scene/layer.h"
#include "engine/text/text.h"
#include "framework/remote/remote_service.h"
#include "framework/save/encrypted_database.h"
#include "progress/definitions/weapon_so.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/backpack_so.h"
#include "run/weapons/weapon_controller.h"
#include "ui/effects/weapon_showoff_platform.h"

namespace ys {

REGISTER(WeaponOfferPopup);

void WeaponOfferPopup::fields(Fields& f) {
    RewardedOfferPopup::fields(f);
    f("_weaponScaleValue", _weaponScaleValue)("_weaponCentre", _weaponCentre)("_platform", _platform);
    f("_xYearText", _xYearText)("_attributeInfoList", _attributeInfoList);
}

void WeaponOfferPopup::onAwake() {
    RewardedOfferPopup::onAwake();
    // The authored text may spell a line break as a backslash and an n, which becomes a real break
    // here. The result is kept as the pattern, so each updateData() formats it afresh and not a
    // text already filled in.
    _initialYearString = replaceAll(_xYearText->text(), "\\n", "\n");
}

void WeaponOfferPopup::hide(BasePopupCloseReason reason) {
    _platform->object().setActive(false);
    removeModel();
    RewardedOfferPopup::hide(reason);
}

void WeaponOfferPopup::updateData() {
    _offeredYear = RemoteService::getInt(RemoteKeys::gun_year_offer_rewarded_popup_value_integer, 10);
    _xYearText->setText(formatText(_initialYearString, _offeredYear));

    const auto [current, offered] = InventoryManager::getWeaponOfferData(_offeredYear);
    _platform->object().setActive(true);
    if (offered.weaponSO) exhibit(*offered.weaponSO);

    const bool gainsPower = RemoteService::getFloat(RemoteKeys::upgrade_year_power_factor_float, 0.5f) > 0 &&
                            offered.firePower > current.firePower;
    for (const auto& row : _attributeInfoList) {
        row.compare({current.fireRate, current.firePower, current.fireRange},
                    {offered.fireRate, offered.firePower, offered.fireRange});
        if (row.type == UnlockItemPopupType::Power) gainsPower ? row.show() : row.hide();
    }
    InventoryManager::backpackSo().weaponOfferEnabled = true;
    EncryptedDatabase::SaveGame();
}

void WeaponOfferPopup::exhibit(const WeaponSO& weapon) {
    weapon.getWeaponAsync(this, [this](const Template<WeaponController>& loaded) {
        // The load can finish after the popup has closed; a model created then would miss the
        // removal in hide().
        if (!isActive) return;
        removeModel();
        const auto controller = instantiate(loaded, &_platform->object());
        _generatedWeaponModel = controller->object();
        controller->removeHand();
        controller->destroyComponentImmediately();
        _generatedWeaponModel->setLayerRecursively(layerNamed("UICamera"));
        _platform->initialize(*_generatedWeaponModel, Vec3(_weaponScaleValue));
        // The centre is in unscaled model units, so the offset is scaled as well: with a scale of
        // 3 and a centre at x = 0.5, the model moves to x = -1.5.
        _generatedWeaponModel->setLocalPosition(-_weaponCentre * _weaponScaleValue);
    });
}

void WeaponOfferPopup::removeModel() {
    if (_generatedWeaponModel) _generatedWeaponModel->destroy();
}

void WeaponOfferPopup::grant(BasePopupCloseReason reason) {
    hide(reason);
    takeTicket(reason);
    InventoryManager::backpackSo().weaponOfferEnabled = false;
    InventoryManager::addMoreYearAsPermanent(_offeredYear);
    logVideo("success");
}

} // namespace ys
