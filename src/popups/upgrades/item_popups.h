#pragma once

#include "popups/base/rewarded_offer_popup.h"
#include "popups/upgrades/attribute_info.h"

namespace ys {

class ClaimPopup;
class PetSO;

/// Offers a second weapon for the coming run.
class DualWeaponPopup : public RewardedOfferPopup {
public:
    void fields(Fields& f) override;

private:
    void updateData() override;
    void grant(BasePopupCloseReason reason) override;

    Handle<Image> _weaponImage;
    Handle<Image> _secondWeaponImage;
};

/// Offers the pet that was picked up in the run, or that a new era brings.
class PetPurchasePopup : public RewardedOfferPopup {
public:
    void fields(Fields& f) override;
    using BasePopup::show;
    void show(Action onComplete, Action onSkipped) override;
    void hide(BasePopupCloseReason reason) override;

private:
    void onAwake() override;
    void onEnable() override;
    void onPetReceived() { _receivedNewPet = true; }

    void updateData() override;
    void decline() override;
    void onClaimStarted() override;
    void onPaid(BasePopupCloseReason reason) override;
    void grant(BasePopupCloseReason reason) override;

    Handle<Image> _itemImage;
    Handle<Text> _itemName;
    Handle<Text> _itemDescription; // may be absent
    Handle<ClaimPopup> _claimPopup;
    Handle<PetSO> _petSO;
    bool _receivedNewPet = false;
};

/// Offers the next glove, once its progress is full.
class UnlockItemPopup : public RewardedOfferPopup {
public:
    void fields(Fields& f) override;

private:
    void updateData() override;
    void grant(BasePopupCloseReason reason) override;

    Handle<Image> _itemImage;
    Handle<ClaimPopup> _claimPopup;
    std::vector<UnlockItemPopupAttributeInfo> _attributeInfoList;
};

} // namespace ys
