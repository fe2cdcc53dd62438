/*
 * Stands in the level for a magazine whose kind depends on the player's magazine level. On start
 * and after each upgrade it instantiates the matching template as its child, binds the level's
 * settings to it, and then announces it.
 */
#include "track/magazines/magazine_holder.h"

#include "progress/definitions/game_data.h"
#include "progress/inventory/inventory_manager.h"
#include "track/magazines/magazine_object.h"

#include <stdexcept>

namespace ys {

REGISTER(MagazineHolder);

void MagazineHolder::fields(Fields& f) {
    f("_fillType", _fillType)("_startValue", _startValue)("_fillRate", _fillRate);
    f("_isProtected", _isProtected)("_protectorType", _protectorType);
    f("_enableProtectorCustomHealth", _enableProtectorCustomHealth)("_protectorCustomHealth", _protectorCustomHealth);
    f("_mobilityData", _mobilityData);
}

void MagazineHolder::onStart() {
    const auto magazineTemplate = GameData::getMagazineDataBy(InventoryManager::magazineLevel());
    // A missing template is an error at the start, while an upgrade without one keeps the present
    // magazine.
    if (!magazineTemplate) throw std::runtime_error("There is no such an evolve object");
    create(magazineTemplate);
}

void MagazineHolder::onMagazineUpgraded() {
    if (const auto magazineTemplate = GameData::getMagazineDataBy(InventoryManager::magazineLevel()))
        create(magazineTemplate);
}

void MagazineHolder::create(const Template<MagazineObject>& magazineTemplate) {
    // The replaced magazine takes its collected bullets with it; the new one begins again from the
    // configured start.
    if (_createdEvolveObject) _createdEvolveObject->object().destroy();
    _createdEvolveObject = instantiate(magazineTemplate, &object());

    const MagazineProtection protection{{_isProtected, _enableProtectorCustomHealth, _protectorCustomHealth},
                                        _protectorType};
    // The argument's type picks the overload: the float is a share to fill, the int a number of
    // bullets.
    if (_fillType == FillType::Rate)
        _createdEvolveObject->bindData(_mobilityData, _fillRate, protection);
    else
        _createdEvolveObject->bindData(_mobilityData, _startValue, protection);
    onEvolveObjectCreated(*_createdEvolveObject);
}

} // namespace ys
