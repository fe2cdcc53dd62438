/*
 * Tracks the health of a road enemy, paces its shots and runs its death. onInit stores the
 * starting value, hits then add up in onGetValue, and the one that brings health to zero or below
 * leads to die(). Subclasses supply the shot, the death effect and the reaction to being passed.
 * They must also set _hitTriggerCommand, since hits are ignored without it.
 */
#include "track/guards/track_enemy.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/text/text.h"
#include "framework/audio/audio_player.h"
#include "run/bullets/bullet_factory.h"
#include "run/flow/game_manager.h"
#include "run/ultimates/ultimate_manager.h"
#include "track/pickups/money_drops.h"

namespace ys {

void TrackEnemy::fields(Fields& f) {
    f("_numberText", _numberText)("_playerCollisionCount", _playerCollisionCount)("_fireSpawnPoint", _fireSpawnPoint);
    f("_fireRate", _fireRate)("_fireRange", _fireRange)("_disableDropMoney", _disableDropMoney);
    f("_disableHitPenalty", _disableHitPenalty)("_moneyTemplate", _moneyTemplate)("MoneyValue", MoneyValue);
}

void TrackEnemy::onInit() {
    _init = true;
    _startValue = currentValue;
    mobilityData.Initialize(*this);
}

SceneObject& TrackEnemy::labelHolder() const {
    return *_numberText->object().parent();
}

void TrackEnemy::updateTheValue(int) {
    if (!_isDead) _numberText->setText(toText(health()));
}

void TrackEnemy::onUpdate() {
    if (!_init || _isDead || GameManager::isPause || !mobilityData.PlayerTransform) return;
    if (canFire()) fireWhenDue();
    mobilityData.Update();
    checkPassed(mobilityData.PlayerTransform->position().z - object().position().z);
}

void TrackEnemy::fireWhenDue() {
    // Range is tested until it first succeeds, after which the enemy stays armed; the shot itself
    // has to wait for a later update. With a _fireRate of 1 and a speed factor of 2, shots are
    // more than 0.5 seconds apart.
    if (!_canShot) {
        _canShot = mobilityData.IsInDistance();
    } else if (Time::now() - _lastShotTime > _fireRate / UltimateManager::globalSpeedFactor) {
        _lastShotTime = Time::now();
        fire();
    }
}

void TrackEnemy::launchBullet(BulletType type, float power) {
    const auto bullet = BulletFactory::bring(type);
    bullet->updateData(object(), _fireSpawnPoint->position(), lookRotation(-Axis::forward));
    bullet->setBulletData(power, _fireRange, nullptr);
    AudioPlayer::PlaySFX(AudioFX::GunShot);
}

void TrackEnemy::onTriggerEnter(Collider& other) {
    // With a count of 1, the first contact leaves 0 and keeps the penalty, while the second gives
    // -1 and clears it before the base class handles that contact.
    if (hasHitPenalty() && other.hasTag(Tags::Weapon) && --_playerCollisionCount < 0) isPenaltyActive = false;
    BaseEvolvableObject::onTriggerEnter(other);
}

void TrackEnemy::onGetValue(Handle<Bullet> bullet, int hitValue) {
    if (_isDead || !_hitTriggerCommand) return;
    _hitCount += hitValue;
    _hitTriggerCommand->Execute();
    mobilityData.OnHit();
    AudioPlayer::PlaySFX(AudioFX::WallHit);
    // Dying comes before the base call, so _isDead already keeps updateTheValue off the text that
    // die() destroys with its holder.
    if (health() <= 0) die();
    BaseEvolvableObject::onGetValue(bullet, hitValue);
}

void TrackEnemy::die() {
    _isDead = true;
    labelHolder().destroy();
    getComponent<Collider>()->destroyComponent();
    playDeath();
    onDead();
    if (!_disableDropMoney) dropMoneyAhead(_moneyTemplate, object(), MoneyValue);
}

} // namespace ys
