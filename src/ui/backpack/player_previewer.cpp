/*
 * Shows copies of the current weapon and pet on a stage of their own and moves a camera round
 * them. regeneratePlayer() replaces both, called by the backpack page or by the equip and year
 * events. The events are heard only while the stage is on, so it must be regenerated when it is
 * shown again.
 */
#include "ui/backpack/player_previewer.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "framework/events/events.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/pet_so.h"
#include "progress/definitions/weapon_so.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/instant_data.h"
#include "run/pets/base_pet_controller.h"
#include "run/weapons/weapon_controller.h"

namespace ys {

REGISTER(PlayerPreviewer);

void PlayerPreviewer::fields(Fields& f) {
    f("_previewerCamera", _previewerCamera)("_weaponSpawnPoint", _weaponSpawnPoint)("_petSpawnPoint", _petSpawnPoint);
    f("_offset", _offset)("_rotateSpeed", _rotateSpeed)("_distance", _distance)("_lookOffset", _lookOffset);
}

void PlayerPreviewer::onAwake() {
    object().setParent(nullptr, false); // so that it does not slide with the page
}

void PlayerPreviewer::onEnable() {
    addListener(Events::ON_PET_EQUIP, &PlayerPreviewer::regeneratePlayer);
    addListener(Events::ON_PET_UNEQUIP, &PlayerPreviewer::regeneratePlayer);
    addListener(Events::ON_ADDITIONAL_YEAR_ADDED, &PlayerPreviewer::regeneratePlayer);
}

void PlayerPreviewer::regeneratePlayer() {
    object().setActive(true);
    GameData::getWeaponByYear(InstantData::year())->getWeaponAsync(this, [this](const auto& weapon) {
        // The old weapon stays until its successor has arrived, so the stage is not empty
        // meanwhile. If requests overlap, each arrival clears the one before.
        if (_weapon) _weapon->destroy();
        _weapon = putOnStage(*instantiate(weapon, _weaponSpawnPoint->position(), {}, &object()));
    });
    if (_pet) _pet->destroy();
    if (const auto pet = InventoryManager::getCurrentPetSO())
        _pet = putOnStage(*instantiate(pet->petTemplate, _petSpawnPoint->position(), {}, &object()));
}

Handle<SceneObject> PlayerPreviewer::putOnStage(Component& controller) {
    // The copy is only for show, so its controller must not run as it would in play.
    controller.setEnabled(false);
    controller.object().setLayerRecursively(object().layer());
    return controller.object();
}

void PlayerPreviewer::onUpdate() {
    // At 30 degrees a second, 14 seconds give 420, which wraps to 60 degrees. With a distance of 4
    // the camera is then at about (2, 0, 3.46) from the orbit's centre.
    const float angle = glm::radians(std::fmod(_rotateSpeed * Time::now(), 360.f));
    SceneObject& camera = _previewerCamera->object();
    camera.setLocalPosition(_distance * Vec3(std::cos(angle), 0, std::sin(angle)) + _offset);
    camera.lookAt(object().position() + _lookOffset);
}

} // namespace ys
