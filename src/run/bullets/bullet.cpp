/*
 * Runs a pooled bullet from shot to return. prepare clears the last flight, updateData places the
 * bullet, setBulletData gives it power, range and weapon, and onFixedUpdate moves it. Both a hit
 * and the end of the range lead to release, which marks it spent and returns it to the factory.
 */
#include "run/bullets/bullet.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/particles/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "framework/pools/object_pooler.h"
#include "progress/definitions/weapon_so.h"
#include "progress/inventory/inventory_manager.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"
#include "run/ultimates/ultimate_kinds.h"
#include "run/ultimates/ultimate_manager.h"

namespace ys {

REGISTER(Bullet);
REGISTER(CannonBullet);

void Bullet::fields(Fields& f) {
    f("_magazineBulletTemplate", _magazineBulletTemplate)("_hitVfxPoolTag", _hitVfxPoolTag)("_speed", _speed);
    f("_speedDeltaTime", _speedDeltaTime)("_type", _type)("_ignoreTrailResize", _ignoreTrailResize);
}

void Bullet::onAwake() {
    _rb = getComponent<RigidBody>();
    _collider = getComponent<Collider>();
    _trail = getComponentInChildren<TrailRenderer>();
    _mesh = getComponentInChildren<MeshRenderer>();
    _currentSpeed = _speed;
}

void Bullet::updateData(SceneObject& parent, Vec3 position, Quat rotation) {
    if (!_playerController) _playerController = parent.getComponentInParent<PlayerController>();
    // The range is measured from here, so it must be set anew for each shot.
    _initPosition = position;
    object().setPosition(position);
    object().setRotation(rotation);
    _rb->setKinematic(true);
    // Otherwise the trail would stretch from the last flight's end to the new muzzle.
    if (_trail) _trail->clear();
}

void Bullet::setBulletData(float firePower, float fireRange, Handle<WeaponSO> weaponSO) {
    _assignedWeaponSO = weaponSO;
    _hitPower = firePower;
    _fireRange = fireRange;
    if (_ignoreTrailResize) return;
    object().setLocalScale({1, 1, object().localScale().z});
    // Read after the scale is reset, so that the width fits the bullet's new size.
    if (_trail && _mesh) _trail->startWidth = _mesh->bounds().size().x;
}

void Bullet::prepare() {
    _isSpent = false;
    _onHitListener = nullptr;
    // Undoes an earlier setBulletForceFactor, which therefore has to be called after prepare.
    _currentSpeed = _speed;
    _collider->setEnabled(true);
    _rb->setKinematic(true);
}

void Bullet::onFixedUpdate() {
    // Also tested here, so that the range is the same when a frame holds several steps.
    releaseWhenOutOfRange();
    // The range test above may just have released it.
    if (_isSpent) return;
    const float step = _speedDeltaTime == SpeedDeltaTime::Fixed ? Time::fixedDelta : Time::delta();
    const float factor = _assignedWeaponSO ? 1 : UltimateManager::globalSpeedFactor;
    // At 30 units a second, a step of 0.02 seconds and a factor of 1, it moves 0.6 units.
    _rb->movePosition(_rb->position() + object().forward() * (_currentSpeed * step * factor));
}

void Bullet::releaseWhenOutOfRange() {
    const Vec3 travel = object().position() - _initPosition;
    // Compares squares to spare the root: a range of 5 ends once the squared distance exceeds 25.
    if (glm::dot(travel, travel) > _fireRange * _fireRange) release();
}

float Bullet::onHit() {
    if (_isSpent) return 0;
    ObjectPooler::Spawn(_hitVfxPoolTag, object().position(), Quat());
    if (_onHitListener) _onHitListener();
    _collider->setEnabled(false);
    if (_playerController && UltimateManager::IsUltimateActive<MoneyBulletUltimateSO>())
        _playerController->increaseMoneyBullet(float(UltimateManager::BringUltimate<MoneyBulletUltimateSO>()->money()));
    release();
    return _hitPower;
}

void Bullet::release() {
    // Setting the flag here keeps a second call from returning the bullet to the factory twice.
    if (!alive() || std::exchange(_isSpent, true)) return;
    _assignedWeaponSO = nullptr;
    _factory->releaseItem(*this);
}

void Bullet::addToAgainstEnemy() const {
    // release clears the weapon, so this has to be called before onHit to count anything.
    if (!_assignedWeaponSO) return;
    const bool isPrize = _assignedWeaponSO->isEndGameWeapon;
    InventoryManager::addBulletByWeaponSO(
        isPrize ? GameManager::playerController->currentWeaponSo() : _assignedWeaponSO, 2);
}

} // namespace ys
