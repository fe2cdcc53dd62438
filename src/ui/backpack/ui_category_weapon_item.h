#pragma once

#include "ui/backpack/ui_category_backpack_item.h"

namespace ys {

class WeaponSO;

/// The card of one decade's weapon: owned, on offer, met in a run, or still a silhouette.
class UICategoryWeaponItem : public UICategoryBackpackItem {
public:
    void fields(Fields& f) override;
    Handle<WeaponSO> weaponSO() const { return _weaponSo; }
    void setWeaponSO(Handle<WeaponSO> weapon);
    NavigationItemPopup& GetItemPopupBuilder() override;

private:
    void Initialize();
    void Refresh() override;
    void OnViewButtonClicked() override;
    void claim() override;
    void fillStats(UIStatsShower& stats) const override;

    Sprite _fireRateSprite, _fireRangeSprite, _firePowerSprite;
    Handle<WeaponSO> _weaponSo;
    int _weaponYear = 0;
};

} // namespace ys
