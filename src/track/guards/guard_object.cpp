/*
 * Gives enemies on legs their animation, death effects and shield on top of TrackEnemy. Soldier
 * holds the shared behaviour and asks its subclass for the name of the walk state. GuardObject
 * adds the guard count and objective points to the death. GuardWithShieldObject holds back its
 * walking and label until the shield breaks, after which hits go the usual way through Soldier.
 */
#include "track/guards/guard_object.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "run/bullets/bullet.h"
#include "run/objectives/objective_check_point_center.h"
#include "run/ultimates/ultimate_manager.h"
#include "track/guards/guard_holder.h"

namespace ys {

REGISTER(GuardObject);
REGISTER(GuardWithShieldObject);

void Soldier::fields(Fields& f) {
    TrackEnemy::fields(f);
    f("_noWeaponAnimationController", _noWeaponAnimationController)("_skinnedMeshRenderer", _skinnedMeshRenderer);
    f("_acidFog", _acidFog)("_disableFire", _disableFire)("_bulletTemplate", _bulletTemplate);
}

void Soldier::onAwake() {
    _animator = getComponent<Animator>();
}

void Soldier::onInit() {
    _initAnimSpeed = _animator->speed;
    if (_disableFire) _animator->setController(_noWeaponAnimationController);
    _hitTriggerCommand = std::make_unique<GuardHitTriggerCommand>(_animator);
    mobilityData.onMove = [this] { doMove(); };
    TrackEnemy::onInit();
}

void Soldier::doMove() {
    _animator->setFloat("speed", mobilityData._walkAnimationSpeedFactor);
    // Fading only when he isn't in the walk state yet keeps repeated calls from restarting the
    // walk.
    if (!_animator->isInState(walkState())) _animator->crossFade(walkState(), 0.1f);
}

void Soldier::onSlowMotionChanged(bool isSlow) {
    // Going back uses the speed saved in onInit: 1.2 with a factor of 0.5 becomes 0.6 and then
    // exactly 1.2 again.
    _animator->speed = isSlow ? _animator->speed * UltimateManager::globalSpeedFactor : _initAnimSpeed;
}

void Soldier::fire() {
    _animator->setTrigger("fire");
    launchBullet(_bulletTemplate->type(), 1);
}

void Soldier::onShootItem(float value, AttackType attackType) {
    // Stored before the base class handles the damage, because playDeath reads it to choose the
    // acid look.
    _comingAtackType = attackType;
    TrackEnemy::onShootItem(value, attackType);
}

void Soldier::playDeath() {
    _animator->setBool("death", true);
    AudioPlayer::PlaySFX(AudioFX::WoodDoorDestroy);
    if (_comingAtackType != AttackType::Acid || !_skinnedMeshRenderer) return;
    _skinnedMeshRenderer->material()->color = Color::rgb(0x3D8A3D);
    if (_acidFog) _acidFog->setActive(true);
}

void GuardObject::fields(Fields& f) {
    Soldier::fields(f);
    f("_isBoss", _isBoss);
}

void GuardObject::playDeath() {
    // Bosses are left out here as they are in GuardHolder::create, or the count would fall below
    // the number of living guards.
    if (!_isBoss) GuardHolder::setCreatedGuardGuard(GuardHolder::CreatedGuardGuard() - 1);
    Soldier::playDeath();
    ObjectiveCheckPointCenter::addPoint(_isBoss ? PointType::KillBoss : PointType::KillEnemy);
}

void GuardWithShieldObject::fields(Fields& f) {
    Soldier::fields(f);
    f("_shield", _shield)("_shieldFracture", _shieldFracture)("_shieldHealth", _shieldHealth);
    f("_filledImage", _filledImage);
}

void GuardWithShieldObject::onInit() {
    _currentShieldHealth = _shieldHealth;
    labelHolder().setActive(false);
    // Saved and cleared before Soldier::onInit, so that the setup already finds a guard who stands
    // still.
    _isOverridedShouldWalking = std::exchange(mobilityData._shouldWalk, false);
    Soldier::onInit();
}

void GuardWithShieldObject::onGetValue(Handle<Bullet> bullet, int hitValue) {
    if (!isShieldActive) return Soldier::onGetValue(bullet, hitValue);

    // A hit costs one point whatever its value, and the one that breaks the shield doesn't reach
    // the guard. With a health of 4 the image is three quarters full after the first hit.
    _currentShieldHealth = std::max(_currentShieldHealth - 1, 0);
    AudioPlayer::PlaySFX(AudioFX::ShieldHit);
    if (_currentShieldHealth == 0)
        breakShield();
    else if (!_shieldHitEffect)
        _shieldHitEffect = tweenScale(*_shield, _shield->localScale() * 1.02f, 0.05f).loops(2, LoopType::Yoyo);

    _filledImage->setFillAmount(inverseLerp(0, float(_shieldHealth), float(_currentShieldHealth)));
}

void GuardWithShieldObject::breakShield() {
    isShieldActive = false;
    _shield->setActive(false);
    // Detached so that the pieces don't move along with him when he walks on.
    _shieldFracture->setParent(nullptr);
    _shieldFracture->setActive(true);
    labelHolder().setActive(true);
    _animator->crossFade("idle_normal", 0.1f);
    mobilityData._shouldWalk = _isOverridedShouldWalking;
    AudioPlayer::PlaySFX(AudioFX::ChainDoorDestroy);
}

} // namespace ys
