/*
 * Spins a gun and answers each accepted bullet with a new bullet from every spawn point.
 * onTriggerEnter() stores the weapon and power of the incoming bullet, and generateBullet() reads
 * them back for each muzzle, undivided: power 2 with three points gives three bullets of power 2.
 * Coming within _destroyDistance of the runner along z, on either side, ends the gun through
 * destroyAnim().
 */
#include "track/machines/spread_shooting.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "run/bullets/bullet_factory.h"

namespace ys {

REGISTER(SpreadShooting);

void SpreadShooting::fields(Fields& f) {
    f("_rotator", _rotator)("_bulletType", _bulletType)("_destroyDistance", _destroyDistance);
    f("_spawnPoints", _spawnPoints)("_mobilityData", _mobilityData)("_rotateSpeed", _rotateSpeed);
    f("_bulletForceFactor", _bulletForceFactor)("_fireRange", _fireRange);
}

void SpreadShooting::onUpdate() {
    if (_destroyed || _isBlockActive) return;
    _mobilityData.Update();
    // Half a second without a shot slows the spin to a fifth, 72 degrees a second at _rotateSpeed
    // 1. The starting time of -999 makes a new gun idle.
    const bool isIdle = Time::now() - _lastShootTime > 0.5f;
    _rotator->rotate(Axis::up * (360 * Time::delta() * _rotateSpeed * (isIdle ? 0.2f : 1)));
    const auto runner = _mobilityData.PlayerTransform;
    if (runner && std::abs(runner->position().z - object().position().z) < _destroyDistance) destroyAnim();
}

void SpreadShooting::onTriggerEnter(Collider& other) {
    const auto bullet = bulletOf(other);
    if (!bullet || _isBlockActive || _mobilityData.isCarried()) return;
    _assignedWeaponSO = bullet->assignedWeaponSO(); // the hit makes it forget
    _firePower = bullet->onHit();
    fire();
}

void SpreadShooting::fire() {
    _lastShootTime = Time::now();
    for (const auto& point : _spawnPoints) generateBullet(*point);
    AudioPlayer::PlaySFX(AudioFX::MagazineSpin);
}

void SpreadShooting::generateBullet(const SceneObject& point) {
    const auto bullet = BulletFactory::bring(_bulletType);
    bullet->updateData(object(), point.position(), lookRotation(point.forward()));
    bullet->setBulletData(_firePower, float(_fireRange), _assignedWeaponSO);
    bullet->setBulletForceFactor(_bulletForceFactor);
}

void SpreadShooting::destroyAnim() {
    // Keeps onUpdate() from starting this again on the next frame.
    _destroyed = true;
    getComponent<Collider>()->setEnabled(false);
    tweenScale(object(), object().localScale() * 0.1f, 0.3f).ease(Ease::InBack).onComplete([this] {
        object().destroy();
    });
    tweenMoveY(object(), -2, 0.5f).delay(0.2f);
}

} // namespace ys
