#pragma once

#include "framework/pools/base_factory.h"
#include "run/bullets/bullet_type.h"

namespace ys {

class MeshRenderer;
class PlayerController;
class RigidBody;
class TrailRenderer;
class WeaponSO;

/// A bullet as its shooter sees it: take one from the factory, then call these in order.
class IBulletPoolable : public IPoolable {
public:
    virtual void updateData(SceneObject& parent, Vec3 position, Quat rotation) = 0;
    /// Enemies and props have no weapon; only their bullets feel slow motion.
    virtual void setBulletData(float firePower, float fireRange, Handle<WeaponSO> weaponSO) = 0;
    virtual void setBulletForceFactor(float factor) = 0;
    virtual void addHitListener(Action action) = 0;
};

enum class SpeedDeltaTime { Normal, Fixed };

/// A pooled shot. It flies straight, and goes back to its factory at its first hit or at the end of its range.
class Bullet : public Component, public IBulletPoolable {
public:
    void fields(Fields& f) override;

    void updateData(SceneObject& parent, Vec3 position, Quat rotation) override;
    void setBulletData(float firePower, float fireRange, Handle<WeaponSO> weaponSO) override;
    void setBulletForceFactor(float factor) override { _currentSpeed = _speed * factor; }
    void addHitListener(Action action) override { _onHitListener = std::move(action); }
    void initialize(Handle<IFactory> factory) override { _factory = factory; }
    void prepare() override;
    void release() override;

    /// Called by what it hit: spends the bullet and gives its power. A spent bullet gives 0, and has forgotten its
    /// weapon.
    float onHit();
    bool isSpent() const { return _isSpent; }
    /// Counts it among the bullets collected in this run.
    void addToAgainstEnemy() const;

    BulletType type() const { return _type; }
    Handle<WeaponSO> assignedWeaponSO() const { return _assignedWeaponSO; }
    float HitPower() const { return _hitPower; }
    /// From where it was fired.
    float FireRange() const { return _fireRange; }
    void setFireRange(float range) { _fireRange = range; }
    /// The cartridge that stands for it in a magazine: upright, 1 high and 0.4 wide, its base at the origin.
    const Template<>& GetMagazineBulletTemplate() const { return _magazineBulletTemplate; }

private:
    void onAwake() override;
    void onFixedUpdate() override;
    void onUpdate() override { releaseWhenOutOfRange(); }
    void releaseWhenOutOfRange();

    Template<> _magazineBulletTemplate;
    std::string _hitVfxPoolTag;
    float _speed = 30; // units a second
    SpeedDeltaTime _speedDeltaTime = SpeedDeltaTime::Normal;
    BulletType _type{};
    bool _ignoreTrailResize = false;

    Handle<RigidBody> _rb;
    Handle<Collider> _collider;
    Handle<TrailRenderer> _trail;
    Handle<MeshRenderer> _mesh;
    Handle<IFactory> _factory;
    Handle<WeaponSO> _assignedWeaponSO;
    Handle<PlayerController> _playerController;
    Action _onHitListener;
    Vec3 _initPosition;
    float _hitPower = 1;
    float _fireRange = 1;
    float _currentSpeed = 0;
    bool _isSpent = false;
};

/// A pet's shot.
class CannonBullet : public Bullet {};

} // namespace ys
