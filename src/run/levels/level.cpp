/*
 * Prepares a loaded level and drives its props. initialize makes the splines solid ground and then
 * tries to place two optional offers, a pet and a dual weapon door, whose conditions come from
 * remote settings with built-in defaults. From then on onUpdate passes each frame to the active
 * props.
 */
#include "run/levels/level.h"

#include "engine/animation/spline.h"
#include "engine/content/registry.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer.h"
#include "framework/events/tags.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/pet_so.h"
#include "progress/eras/casual_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "run/pets/pet_level_object.h"

namespace ys {
namespace {

bool isPetPickupDue() {
    if (!RemoteService::getBool(RemoteKeys::cannonpet_rewarded_popup_availability_boolean, true)) return false;
    const int first = RemoteService::getInt(RemoteKeys::cannonpet_rewarded_popup_level_first_integer, 5);
    const int last = RemoteService::getInt(RemoteKeys::cannonpet_rewarded_popup_level_last_integer, 999);
    const int interval = RemoteService::getInt(RemoteKeys::cannonpet_rewarded_popup_level_interval_integer, 9);
    const int level = InventoryManager::level();
    // With the defaults of first 5, interval 9 and last 999, the pickup is due at levels 5, 9, 18,
    // 27 and so on. An interval of 0 leaves just the first level, and the check for it avoids a
    // division by zero.
    return level >= first && level <= last && (level == first || (interval != 0 && level % interval == 0));
}

/// The track only ever offers the pet of the first era that has one.
bool isFirstEraPet(const PetSO& pet) {
    for (const EraJsonData& era : CasualManager::instance()->EraJsonDatas())
        if (era.hasPet()) return era.cannonId == pet.id;
    return false;
}

void placePetPickup() {
    if (!isPetPickupDue()) return;
    const auto pet = InventoryManager::getNextToBuyPetSO();
    if (!pet || !isFirstEraPet(*pet)) return;
    instantiate(Template<PetLevelObject>("resources/PetLevelObject"), GameData::petSpawnPoint())->assignPetSO(pet);
}

void placeDualWeaponDoor() {
    const bool available = RemoteService::getBool(RemoteKeys::double_shoot_rewarded_popup_availability_boolean, true);
    const int first = RemoteService::getInt(RemoteKeys::double_shoot_rewarded_popup_level_first_integer, 4);
    // Recorded before the conditions are tested, so the run knows the level even when no door is
    // placed.
    InventoryManager::currentRun().minDualWeaponLevel = first;
    if (available && !InventoryManager::hasDualWeapon() && InventoryManager::level() == first)
        instantiate(Template<>("resources/DualWeaponDoor"), GameData::dualDoorSpawnPosition());
}

} // namespace

REGISTER(Level);

void Level::initialize() {
    prepareGround();
    // A pickup that cannot be placed must not cost the player the level.
    safely(placePetPickup);
    // Guarded separately, so a failed pet pickup does not cost the level its door.
    safely(placeDualWeaponDoor);
}

void Level::prepareGround() {
    for (const auto& spline : getComponentsInChildren<Spline>()) {
        spline->object().setLayer(layerNamed(Layers::Ground));
        // A spline that brings its own collider keeps it; a second one is not added.
        if (!spline->getComponent<Collider>()) spline->object().addComponent<BoxCollider>();
    }
}

void Level::onUpdate() {
    // Searched once, at the first update. Props added to the level later are not in this list.
    if (!_globalUpdateables) _globalUpdateables = getComponentsInChildren<IGlobalUpdateable>(Search::All);
    // Props destroyed during the run stay in the list as empty handles and are skipped. The guard
    // around each update lets the others go on when one throws.
    for (const auto& prop : *_globalUpdateables)
        if (prop && prop->IsActive()) safely([&] { prop->GlobalUpdate(); });
}

} // namespace ys
