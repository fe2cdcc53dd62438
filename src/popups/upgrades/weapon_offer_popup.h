#pragma once

#include "popups/base/rewarded_offer_popup.h"
#include "popups/upgrades/attribute_info.h"

namespace ys {

class WeaponSO;
class WeaponShowoffPlatform;

/// Offers some years for good, and shows the weapon that they bring. Declined, the offer stays open in the backpack.
class WeaponOfferPopup : public RewardedOfferPopup {
public:
    void fields(Fields& f) override;
    void hide(BasePopupCloseReason reason) override;

private:
    void onAwake() override;
    void updateData() override;
    void grant(BasePopupCloseReason reason) override;
    void exhibit(const WeaponSO& weapon);
    void removeModel();

    float _weaponScaleValue = 3;
    Vec3 _weaponCentre; // the point of a weapon's model about which it turns
    Handle<WeaponShowoffPlatform> _platform;
    Handle<Text> _xYearText;
    std::vector<UnlockItemPopupAttributeInfo> _attributeInfoList;

    std::string _initialYearString;
    int _offeredYear = 0;
    Handle<SceneObject> _generatedWeaponModel;
};

} // namespace ys
