#pragma once

#include "engine/canvas/sprite.h"
#include "framework/data/base_data_asset.h"
#include "progress/definitions/lazy_template.h"
#include "run/bullets/bullet_type.h"

namespace ys {

class WeaponController;

/// The weapon of one decade.
class WeaponSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;
    void reset() override { weaponTemplateRef.release(); }

    void getWeaponAsync(const Object* owner, LazyTemplate<WeaponController>::Callback callback) const {
        weaponTemplateRef.request(owner, std::move(callback));
    }

    int id = 0; // its number in the remote weapon order
    LazyTemplate<WeaponController> weaponTemplateRef;
    BulletType bulletType = BulletType::Level1_1;
    bool isEndGameWeapon = false;
    Sprite iconSprite;
    Sprite maskSprite; // its silhouette
};

/// A prize that waits behind the end game's walls.
class EndGameWeaponSO : public WeaponSO {};

struct WeaponEvolveData {
    Handle<WeaponSO> weapon;
    int year = 0;

    bool operator==(const WeaponEvolveData&) const = default;
};

} // namespace ys
