/*
 * Registers both weapon assets; EndGameWeaponSO adds no members, so WeaponSO's field list serves
 * for it too.
 */
#include "progress/definitions/weapon_so.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(WeaponSO);
REGISTER(EndGameWeaponSO);

void WeaponSO::fields(Fields& f) {
    f("id", id)("weaponTemplateRef", weaponTemplateRef)("bulletType", bulletType)("isEndGameWeapon", isEndGameWeapon);
    f("iconSprite", iconSprite)("maskSprite", maskSprite);
}

} // namespace ys
