/*
 * Offers ammunition for the settlement during a run and hands it over when earned. The placement
 * holders decide at start whether to spawn a pickup, from remote settings, free slots and, for
 * rockets, the level number. A bullet is taken by distance alone, while a rocket must be shot
 * until its health is drained and is booked only after its flight. That booking sends an event on
 * which bullet holders withdraw what they offer.
 */
#include "track/pickups/settlement_pickups.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "progress/eras/casual_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/settlement/meta_so.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"
#include "ui/fly_in/ui_spawner_controller.h"

namespace ys {
namespace {

/// How far ahead of the runner a bullet is taken.
constexpr float bulletReach = 5;

// An offset for a local position, worked out from the clock alone, so no drift builds up from
// frame to frame.
Vec3 bobbing(float frequency, float amplitude) {
    return Axis::up * (std::sin(Time::now() * frequency) * amplitude);
}

bool isAmmunitionOffered() {
    return RemoteService::getBool(RemoteKeys::meta_rocket_availability_boolean, true) && !CasualManager::IsMetaLocked();
}

bool isRocketDue() {
    const int level = InventoryManager::level();
    const int first = RemoteService::getInt(RemoteKeys::meta_rocket_level_first_integer, 2);
    const int interval = RemoteService::getInt(RemoteKeys::meta_rocket_level_interval_integer, 3);
    // The level of the last collected rocket is ruled out, so playing it again brings no second
    // one.
    if (level < first || level == InventoryManager::getRocketCollectedLevel()) return false;
    // The distance in 64 bits, as a first level far below zero would overflow it.
    return interval == 0 ? level == first : (long(level) - first) % interval == 0;
}

/// The hits of two seconds of fire, or more with more weapons. Triple comes with dual, so it is asked first.
float rocketHealth() {
    const float seconds = InventoryManager::currentRun().hasTripleWeapon ? 4.f
                          : InventoryManager::hasDualWeapon()            ? 3.f
                                                                         : 2.f;
    // The fire rate divides as seconds per shot: at 0.25 this gives 8 hits, 12 with dual weapons
    // and 16 with triple.
    return seconds / InstantData::fireRate();
}

} // namespace

REGISTER(LevelBulletObject);
REGISTER(LevelRocketObject);
REGISTER(BulletPlacementHolder);
REGISTER(RocketPlacementHolder);

void LevelBulletObject::fields(Fields& f) {
    f("_metaSO", _metaSO)("_sineEffectParent", _sineEffectParent)("_sineEffectFrequency", _sineEffectFrequency);
    f("_sineEffectAmplitude", _sineEffectAmplitude)("_scaleDuration", _scaleDuration);
}

void LevelBulletObject::onStart() {
    _player = GameManager::playerController->object();
    hideFromAutoAim(object());
}

void LevelBulletObject::onUpdate() {
    if (_complete || !_player) return;
    _sineEffectParent->setLocalPosition(_initialPosition + bobbing(_sineEffectFrequency, _sineEffectAmplitude));
    // Only z is compared, so the lane does not matter: with the runner at z = 20, the bullet is
    // taken once it is below z = 25.
    if (object().position().z < _player->position().z + bulletReach) collected();
}

void LevelBulletObject::collected() {
    AudioPlayer::PlaySFX(AudioFX::PickItem);
    _metaSO->AddBullet(MetaMagazineBulletType::Normal);
    // Stops onUpdate(), which would otherwise add another bullet every frame and keep bobbing the
    // shrinking model.
    _complete = true;
    tweenScale(*_sineEffectParent, 0, _scaleDuration).ease(Ease::InBack).link(this).onComplete([this] {
        tweenMoveY(object(), -1, 0.3f).relative().delay(0.1f).onComplete([this] { object().destroy(); });
    });
    UISpawnerController::spawn(SpawnerType::Bullet);
}

void LevelRocketObject::fields(Fields& f) {
    BaseProp::fields(f);
    f("_metaSO", _metaSO)("_renderer", _renderer)("_launchHeight", _launchHeight)("_launchDuration", _launchDuration);
    f("_sineEffectParent", _sineEffectParent)("_sineEffectFrequency", _sineEffectFrequency);
    f("_sineEffectAmplitude", _sineEffectAmplitude);
}

void LevelRocketObject::onStart() {
    BaseProp::onStart();
    _renderer->material()->setFloat("_Progress", 0);
}

void LevelRocketObject::OnBulletHit(Collider& collider, Bullet& bullet) {
    // The base spends the bullet, also when the rocket is already on its way and the hit no longer
    // counts.
    BaseProp::OnBulletHit(collider, bullet);
    if (_complete) return;
    // Health is fixed at the first hit, from the weapons and fire rate of that moment. Until then
    // all three values are 0, and _isCalculatedHealth keeps onUpdate() from taking that for an
    // empty rocket.
    if (!std::exchange(_isCalculatedHealth, true)) _health = _currentHealth = _targetHealth = rocketHealth();
    // Each bullet counts as one hit whatever its power, since the health is a number of hits.
    _targetHealth -= 1;
    // No new pulse starts during a running one, as the way back would then end at a half grown
    // size.
    if (!_hitPulse)
        _hitPulse = tweenScale(_renderer->object(), object().localScale() * 1.1f, 0.08f).loops(2, LoopType::Yoyo);
}

void LevelRocketObject::onUpdate() {
    if (_complete) return;
    _sineEffectParent->setLocalPosition(bobbing(_sineEffectFrequency, _sineEffectAmplitude));
    if (!_isCalculatedHealth || _currentHealth <= _targetHealth) return;
    // It stops at the target, so that the count of hits does not depend on the frame rate.
    _currentHealth = std::max(0.f, moveTowards(_currentHealth, _targetHealth, _health * Time::delta()));
    AudioPlayer::PlaySFX(AudioFX::DoorHit);
    updateRocketFillProgress(_currentHealth / _health);
    if (_currentHealth <= 0) launch();
}

void LevelRocketObject::updateRocketFillProgress(float ratio) {
    // The material is written only when the ratio changes. It fills as health falls: a ratio of
    // 0.25 sets 0.75.
    if (std::exchange(_currentFillRatio, ratio) != ratio) _renderer->material()->setFloat("_Progress", 1 - ratio);
}

void LevelRocketObject::launch() {
    // Set before the flight, so that further hits and updates cannot launch it twice or pull
    // against the tween.
    _complete = true;
    AudioPlayer::PlaySFX(AudioFX::PickItem);
    if (const auto exhaust = _renderer->getComponentInChildren<ParticleSystem>()) exhaust->play();
    tweenMoveY(_renderer->object(), _launchHeight, _launchDuration)
        .relative()
        .ease(Ease::InBack)
        .link(this)
        .onComplete([this] { onLaunched(); });
}

void LevelRocketObject::onLaunched() {
    _metaSO->AddBullet(MetaMagazineBulletType::Rocket);
    // From here on isRocketDue() refuses this level.
    InventoryManager::saveRocketCollectedLevel();
    dispatchEvent(Events::ON_LEVEL_ROCKET_COLLECTED, object().position());
    UISpawnerController::spawn(SpawnerType::Rocket);
    tweenScale(_renderer->object(), 0.2f, 0.3f).ease(Ease::InBack).link(this).onComplete([this] {
        object().destroy();
    });
}

void BulletPlacementHolder::onEnable() {
    addListener(Events::ON_LEVEL_ROCKET_COLLECTED, &BulletPlacementHolder::onRocketCollected);
}

void BulletPlacementHolder::checkHasLevelBulletObject() {
    // The bullet becomes a child of the holder, so it shrinks and goes with it when a rocket is
    // collected.
    if (isAmmunitionOffered() && InventoryManager::hasAvailableBulletSlot())
        instantiate(Template<>("resources/BulletLevelObject"), object().position(), {}, &object());
}

void BulletPlacementHolder::onRocketCollected() {
    // A repeated event must not start a second shrinking.
    if (std::exchange(_death, true)) return;
    tweenScale(object(), object().localScale() * 0.1f, 0.2f).ease(Ease::InBack).onComplete([this] {
        object().destroy();
    });
}

void RocketPlacementHolder::checkHasLevelRocketObject() {
    if (isAmmunitionOffered() && InventoryManager::hasAvailableLevelRocket() && isRocketDue())
        instantiate(Template<>("resources/RocketLevelObject"), object().position());
}

} // namespace ys
