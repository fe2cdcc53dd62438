/*
 * Builds, places and removes the weapons and the pet that hang on the player. HandLayout turns the
 * set of items into places stored in _places; creation reads them for new items, and
 * checkSidePositions() moves those that already exist. Code that adds an item therefore refreshes
 * the layout first, creates the item next and repositions the rest last. Weapons are built in a
 * chain from right to left to middle, so a change of the right one renews the side weapons that
 * the run allows.
 */
#include "run/player/player_controller.h"

#include "engine/physics/collider.h"
#include "engine/tween/transform_tweens.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/pet_so.h"
#include "progress/definitions/weapon_so.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/instant_data.h"
#include "run/pets/base_pet_controller.h"
#include "run/weapons/weapon_controller.h"

namespace ys {
namespace {

/// At once out of play, so that it cannot fire or be hit beside its successor for the rest of the frame.
void discard(const Component* item) {
    // Empty is the normal case for a hand that has not held anything yet.
    if (!item) return;
    item->object().setActive(false);
    item->object().destroy();
}

} // namespace

Handle<Collider> PlayerController::weaponCollider() const {
    return _currentRightWeapon ? _currentRightWeapon->collider() : nullptr;
}

std::vector<Handle<WeaponController>> PlayerController::weapons() const {
    // The order right, left, middle is kept after the empty handles are dropped.
    std::vector list{_currentRightWeapon, _currentLeftWeapon, _currentMiddleWeapon};
    std::erase(list, nullptr);
    return list;
}

/// Weapons are made at once, so that whoever hears of a change finds the new ones in place.
void PlayerController::replaceWeapon(Handle<WeaponController>& hand, Handle<WeaponSO> weaponSO, Vec3 localPosition) {
    // The hand is passed by reference, so the member itself ends up holding the new weapon.
    // weaponSO is used without a test and must not be empty.
    discard(hand);
    hand = instantiate(weaponSO->weaponTemplateRef.get(), &object());
    hand->object().setLocalPosition(localPosition);
    hand->bindPlayerController(this);
    hand->setBindWeaponData(weaponSO);
}

void PlayerController::createRightHandWeapon(Handle<WeaponSO> weaponData) {
    // Set before anything is built, because the left and middle weapons read it further down the
    // chain.
    _currentWeaponSO = weaponData ? weaponData : GameData::getWeaponByYear(InstantData::year());
    // checkYear() compares the run's year with this to tell an advance from a step back.
    _playerWeaponYear = GameData::getYearByWeaponData(_currentWeaponSO);
    replaceWeapon(_currentRightWeapon, _currentWeaponSO, _places.right);
    createLeftHandWeapon();
}

// Without the dual weapon the chain stops here, so no middle weapon is made either.
void PlayerController::createLeftHandWeapon() {
    if (!InventoryManager::hasDualWeapon() || !_currentWeaponSO) return;
    // The left hand prefers the end-game prize and falls back to the right hand's weapon; the
    // middle one has no such choice.
    const Handle<WeaponSO> prize = InventoryManager::getCurrentEndGameWeaponToUseHand();
    replaceWeapon(_currentLeftWeapon, prize ? prize : _currentWeaponSO, _places.left);
    _currentLeftWeapon->setAsLeftHand();
    createMiddleHandWeapon();
}

void PlayerController::createMiddleHandWeapon() {
    // The dual weapon is tested again because onGetTripleWeapon() comes here directly, without
    // passing createLeftHandWeapon().
    if (!InventoryManager::hasDualWeapon() || !InventoryManager::currentRun().hasTripleWeapon || !_currentWeaponSO)
        return;
    replaceWeapon(_currentMiddleWeapon, _currentWeaponSO, _places.middle);
    _currentMiddleWeapon->setAsMiddleHand();
}

void PlayerController::createPet(Handle<PetSO> petData) {
    // The member is emptied before the old pet goes, so it stays empty if no pet is found below.
    discard(std::exchange(_currentPet, nullptr));
    // An empty argument stands for the pet that the inventory names as current.
    if (!petData) petData = InventoryManager::getCurrentPetSO();
    if (!petData) return;
    _currentPet = instantiate(petData->petTemplate, &object());
    _currentPet->object().setLocalPosition(_places.pet);
    _currentPet->bindPlayerController(this);
    _currentPet->init(petData);
}

// Only works out the places; nothing moves until an item is created or checkSidePositions() runs.
void PlayerController::checkSideItemPositions() {
    // Once set, this stays set, so the layout keeps room for the middle weapon even after game
    // over clears hasTripleWeapon.
    _hasTempTripleWeapon |= InventoryManager::currentRun().hasTripleWeapon;
    const HandLayout::Items items{.dual = InventoryManager::hasDualWeapon(),
                                  .triple = _hasTempTripleWeapon,
                                  .pet = InventoryManager::hasPet() || _hasTempPet};
    _places = HandLayout::of(items, _spawnPoint->localPosition(), _petPoint->localPosition());
}

void PlayerController::checkSidePositions() {
    if (_currentRightWeapon) _currentRightWeapon->updateLocalPosition(_places.right);
    if (_currentLeftWeapon) _currentLeftWeapon->updateLocalPosition(_places.left);
    if (_currentMiddleWeapon) _currentMiddleWeapon->updateLocalPosition(_places.middle);
    if (_currentPet) _currentPet->object().setLocalPosition(_places.pet);
}

void PlayerController::onGetDualWeapon() {
    // The layout must be renewed before the weapon is made, as the weapon is placed from it at
    // once.
    checkSideItemPositions();
    createLeftHandWeapon();
    showSideWeapon();
}

void PlayerController::onGetTripleWeapon() {
    checkSideItemPositions();
    createMiddleHandWeapon();
    showSideWeapon();
}

void PlayerController::showSideWeapon() {
    checkSidePositions();
    if (_isArriveEndGame) tweenRotate(object(), Vec3(0, -45, 0), 0.5f);
    // A running ultimate can listen for this through listenToWeapons() and so treat the weapon
    // that has just joined.
    dispatchEvent(Events::ON_CHECK_WEAPONS_GOLDEN_STATE);
}

/// With a pet, it was picked up on the track and its claim is due; without, the selected pet has changed.
void PlayerController::onNewPetAdded(Handle<PetSO> pet) {
    if (pet) {
        // Must be set before the layout is worked out, so that a pet picked up on the track gets
        // its place.
        _hasTempPet = true;
        InventoryManager::currentRun().collectedPetSO = pet;
    }
    checkSideItemPositions();
    createPet(pet);
    checkSidePositions();
}

void PlayerController::OnPetUnequip() {
    // No successor is created here, whereas createPet() would fall back to the inventory's current
    // pet.
    discard(std::exchange(_currentPet, nullptr));
    checkSideItemPositions();
    checkSidePositions();
}

} // namespace ys
