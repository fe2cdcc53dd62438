/*
 * Shows a pet on the track as a lifeless model and announces it when a weapon touches it. The pet
 * must be known before onStart, from the content field or from assignPetSO, because onStart builds
 * the model from it. The placeholder lends its position and is then destroyed.
 */
#include "run/pets/pet_level_object.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "progress/definitions/pet_so.h"
#include "run/pets/base_pet_controller.h"

namespace ys {

REGISTER(PetLevelObject);

void PetLevelObject::fields(Fields& f) {
    f("_petSO", _petSO)("_initLocalRotation", _initLocalRotation)("_initLocalScale", _initLocalScale);
    f("_groundVFXSpawnPoint", _groundVFXSpawnPoint)("_placeHolderObject", _placeHolderObject);
}

void PetLevelObject::assignPetSO(Handle<PetSO> petSO) {
    _petSO = petSO;
    // A pet without a ground effect is still assigned; only the effect is left out.
    if (!petSO->groundVFX) return;
    const auto effect = instantiate(petSO->groundVFX, &object());
    effect->setLocalPosition(_groundVFXSpawnPoint->localPosition());
    effect->getComponent<ParticleSystem>()->play();
}

void PetLevelObject::onStart() {
    const auto pet = instantiate(_petSO->petTemplate, &object());
    // init sets the local rotation, so it has to run before the level's own rotation is applied
    // below.
    pet->init(_petSO);
    pet->object().setLocalPosition(_placeHolderObject->localPosition());
    pet->object().setLocalScale(_initLocalScale);
    pet->object().setLocalEulerAngles(_initLocalRotation);
    // Takes away the firing controller and leaves the model, so the waiting pet never runs the
    // firing loop.
    pet->destroyComponentImmediately();
    _placeHolderObject->destroy();
}

void PetLevelObject::onTriggerEnter(Collider& other) {
    // Other colliders pass through without taking the pet.
    if (!other.hasTag(Tags::Weapon)) return;
    object().destroy();
    dispatchEvent(Events::ON_NEW_PET_ADDED, _petSO);
}

} // namespace ys
