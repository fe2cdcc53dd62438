/*
 * Runs a boss from its entrance to its death. The collider stays off until the animation event, so
 * hits begin only then; bullets and other shootable hits both end in onGetHit, which takes the
 * health down and plays either the hit or the death reaction.
 */
#include "run/enemies/boss_enemy_controller.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_player.h"
#include "progress/stats/instant_data.h"
#include "run/bullets/bullet.h"
#include "run/enemies/death_effects.h"

namespace ys {

REGISTER(BossEnemyController);
REGISTER(BossEnemyCreator);

void BossEnemyController::fields(Fields& f) {
    f("_weaponParent", _weaponParent)("_weaponHolder", _weaponHolder);
}

void BossEnemyController::onAwake() {
    _capsuleCollider = getComponent<CapsuleCollider>();
    _capsuleCollider->setEnabled(false);
}

void BossEnemyController::onStart() {
    // The division gives the shots fired in three seconds: with power 10 and 0.5 seconds between
    // shots, 6 shots and a health of 60.
    _health = InstantData::firePower() * (3 / InstantData::fireRate());
}

void BossEnemyController::onAnimationEvent(std::string_view name) {
    // The death of the boss destroys the collider, so a late event must not touch it.
    if (name == "ready" && _isAlive) _capsuleCollider->setEnabled(true);
}

void BossEnemyController::onTriggerEnter(Collider& other) {
    if (const auto bullet = other.getComponent<Bullet>()) onGetHit(bullet->onHit());
}

void BossEnemyController::onGetHit(float power) {
    // Keeps the death steps below from running twice.
    if (!_isAlive) return;
    _health -= power;
    AudioPlayer::PlaySFX(AudioFX::WallHit);
    // Used without a check below, so a death effect component must sit beside this one.
    const auto effect = getComponent<BaseEnemyDeathEffect>();
    if (_health > 0) {
        getComponent<Animator>()->setTrigger("Hit");
        return effect->onGetHit();
    }
    _isAlive = false;
    _capsuleCollider->destroyComponent();
    killTweens(object());
    getComponent<Animator>()->setBool("death", true);
    effect->onDeath();
}

void BossEnemyController::setEndGameWeaponIndex() {
    if (_weaponHolder) _weaponHolder->destroy();
}

void BossEnemyCreator::fields(Fields& f) {
    f("_enemyHolder", _enemyHolder);
}

} // namespace ys
