/*
 * Fills and grants three offers: a second weapon, the pet collected in the run, and the next
 * glove. updateData() supplies the contents of each and grant() the reward. Two of them go through
 * a claim popup, at different points: the glove is granted inside the claim's callback, while the
 * pet's claim opens from onPaid(), and its callback hides the offer and then resumes the base
 * class's onPaid(). The pet offer works from its own _petSO, because the run's reference is
 * cleared both on declining and when claiming starts.
 */
#include "popups/upgrades/item_popups.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "framework/save/encrypted_database.h"
#include "popups/base/claim_popup.h"
#include "progress/definitions/pet_so.h"
#include "progress/definitions/weapon_so.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/backpack_so.h"
#include "services/analytics/analytics_manager.h"

namespace ys {

REGISTER(DualWeaponPopup);
REGISTER(PetPurchasePopup);
REGISTER(UnlockItemPopup);

void DualWeaponPopup::fields(Fields& f) {
    RewardedOfferPopup::fields(f);
    f("_weaponImage", _weaponImage)("_secondWeaponImage", _secondWeaponImage);
}

void DualWeaponPopup::updateData() {
    const Sprite carried = InventoryManager::getLevelInitWeapon()->iconSprite;
    const auto won = InventoryManager::getCurrentEndGameWeaponToUseHand();
    // Without a won weapon both pictures show the carried one.
    _weaponImage->setSprite(won ? won->iconSprite : carried);
    _secondWeaponImage->setSprite(carried);
}

void DualWeaponPopup::grant(BasePopupCloseReason reason) {
    announceItemReceived();
    InventoryManager::useDualWeapon();
    takeTicket(reason);
    hide(reason);
}

void PetPurchasePopup::fields(Fields& f) {
    RewardedOfferPopup::fields(f);
    f("_itemImage", _itemImage)("_itemName", _itemName)("_itemDescription", _itemDescription);
    f("_claimPopup", _claimPopup);
}

void PetPurchasePopup::onAwake() {
    RewardedOfferPopup::onAwake();
    addListener(Events::ON_NEW_PET_ADDED, &PetPurchasePopup::onPetReceived);
    addListener(Events::ON_PET_UPGRADED, &PetPurchasePopup::onPetReceived);
}

void PetPurchasePopup::onEnable() {
    RewardedOfferPopup::onEnable();
    // show() and hide() both clear the flag, so this closes the popup only if the flag was set
    // after the last of them.
    if (_receivedNewPet) hide(BasePopupCloseReason::PLAYER_CLOSE);
}

void PetPurchasePopup::show(Action onComplete, Action onSkipped) {
    _petSO = InventoryManager::currentRun().collectedPetSO;
    _receivedNewPet = false;
    // With no pet collected nothing opens, and the caller is told through onSkipped so that its
    // flow can go on. onComplete is not called then.
    if (_petSO)
        RewardedOfferPopup::show(std::move(onComplete), std::move(onSkipped));
    else if (onSkipped)
        onSkipped();
}

void PetPurchasePopup::hide(BasePopupCloseReason reason) {
    _receivedNewPet = false;
    RewardedOfferPopup::hide(reason);
}

void PetPurchasePopup::updateData() {
    if (_petSO->sprite) _itemImage->setSprite(_petSO->sprite);
    if (_itemDescription) {
        const auto& row = _petSO->jsonData;
        const bool described = row && !row->description.empty();
        // Switched in both directions, as the same popup may show a described pet after one that
        // has no data row or an empty description.
        _itemDescription->object().setActive(described);
        if (described) {
            _itemDescription->setText(row->description);
            _itemName->setText(row->name);
        }
    }
    if (const auto saved = InventoryManager::backpackSo().GetOrCreatePetSaveDataById(_petSO->id))
        saved->offerEnabled = true;
    // The mark is saved as soon as the offer is filled in, without waiting for the player's
    // answer.
    EncryptedDatabase::SaveGame();
}

void PetPurchasePopup::decline() {
    RewardedOfferPopup::decline();
    InventoryManager::currentRun().collectedPetSO = nullptr;
}

void PetPurchasePopup::onClaimStarted() {
    InventoryManager::currentRun().collectedPetSO = nullptr;
}

void PetPurchasePopup::onPaid(BasePopupCloseReason reason) {
    const Action onClaimed = guarded(this, [this, reason] {
        hide(reason);
        // The class name is needed: a plain onPaid() would come back to this override and open the
        // claim popup again.
        RewardedOfferPopup::onPaid(reason);
    });
    _claimPopup->showPopup(_petSO->sprite, onClaimed, false);
}

void PetPurchasePopup::grant(BasePopupCloseReason reason) {
    announceItemReceived();
    InventoryManager::purchaseThePetBy(_petSO);
    takeTicket(reason);
    if (reason == BasePopupCloseReason::SKIP_IT)
        AnalyticsManager::eventWithParams("pet_claim",
                                          {{"name", _petSO->id}, {"type", "SkipIt"}, {"locationType", "Popup"}});
}

void UnlockItemPopup::fields(Fields& f) {
    RewardedOfferPopup::fields(f);
    f("_itemImage", _itemImage)("_claimPopup", _claimPopup)("_attributeInfoList", _attributeInfoList);
}

void UnlockItemPopup::updateData() {
    InventoryManager::openedGloveUnlockPopup();
    presentGlove(1, _itemImage, _attributeInfoList);
}

void UnlockItemPopup::grant(BasePopupCloseReason reason) {
    // The offer goes away at once, but the glove, the ticket and the announcement wait for the
    // claim's callback.
    hide(reason);
    const Action onClaimed = guarded(this, [this, reason] {
        announceItemReceived();
        takeTicket(reason);
        // The same step of 1 that updateData() gives to presentGlove(). The two must stay equal
        // for the player to get the glove that was shown.
        InventoryManager::upgradeGloveLevel(1);
    });
    _claimPopup->showPopup(_itemImage->sprite(), onClaimed, false);
}

} // namespace ys
