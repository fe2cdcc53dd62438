/*
 * Fires a pet's volleys at a steady rate while the run allows it. init turns the pet's rate into
 * seconds between volleys, and game state events open or close fire. onUpdate then keeps the time
 * and calls fireVolley, which asks the derived pet for its spawn points, its factors and its shot
 * effect. Until a player is bound nothing is fired, since power and bullet data come from that
 * player.
 */
#include "run/pets/base_pet_controller.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/basic_audio_so.h"
#include "progress/definitions/pet_so.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/backpack_so.h"
#include "progress/stats/instant_data.h"
#include "run/bullets/bullet_factory.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"

namespace ys {
namespace {

// Pets without level data use the rate of their own asset; for the others the rate follows the
// level in the saved backpack.
float volleysInTenSeconds(const PetSO& pet) {
    if (!pet.jsonData) return pet.getFireRate();
    const int level = loadAsset<BackpackSO>("records/backpack")->GetOrCreateCurrentPetSaveData(pet.id)->level;
    return pet.jsonData->GetLevelJsonDataByLevel(level).fireRate;
}

} // namespace

void BasePetController::fields(Fields& f) {
    f("_bulletType", _bulletType)("_bulletSpawnPoints", _bulletSpawnPoints);
    f("_muzzleVFX", _muzzleVFX)("_shotSound", _shotSound);
}

void BasePetController::init(Handle<PetSO> petSO) {
    // The source rate is per ten seconds: 20 volleys give 10 / 20 = 0.5 seconds between them.
    _fireRate = 10 / volleysInTenSeconds(*petSO);
    // A pet added in mid-run has missed the event that started play, so it reads the state itself.
    _canFire = GameManager::gameState() == GameState::GamePlay;
    object().setLocalRotation({});
}

void BasePetController::onEnable() {
    addListener(Events::ON_GAME_STATE_CHANGED, &BasePetController::onGameStateChanged);
}

// States not named here leave the permission as it was.
void BasePetController::onGameStateChanged(GameState state) {
    if (state == GameState::GamePlay || state == GameState::EndGame_Default) _canFire = true;
    if (state == GameState::GameOver) _canFire = false;
}

void BasePetController::onUpdate() {
    if (!_canFire || GameManager::isPause || !_playerController) return;
    // With a last volley at 10.00, an interval of 0.5 and a frame at 10.51, this is 0.01. The
    // volley is then booked at 10.50, and the next falls due at 11.00. A delay longer than a
    // frame, as after a pause, is dropped, so missed volleys are not made up in a burst.
    const float overdue = Time::now() - _lastFireTime - _fireRate;
    if (overdue <= 0) return;
    // What is left of this frame counts towards the next volley, so that the rate is the same at any frame rate.
    _lastFireTime = Time::now() - (overdue <= Time::delta() ? overdue : 0);
    fireVolley();
}

void BasePetController::fireVolley() {
    // Worked out once for each volley, so its bullets share one power and a change of the weapon's
    // year counts from the next volley.
    const float power = InventoryManager::firePower(_playerController->playerWeaponYear()) * getFirePowerFactor();
    for (const auto& point : getSpawnPoints()) {
        const auto bullet = BulletFactory::bring(_bulletType);
        bullet->updateData(object(), point->position(), lookRotation(point->forward()));
        bullet->setBulletData(power, InstantData::fireRange(), _playerController->currentWeaponSo());
        bullet->setBulletForceFactor(getFireSpeedFactor());
    }
    doShotEffect(_fireRate);
    if (_muzzleVFX) _muzzleVFX->play();
    if (_shotSound) AudioManager::instance()->play(_shotSound, false);
}

} // namespace ys
