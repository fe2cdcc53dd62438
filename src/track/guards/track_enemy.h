#pragma once

#include "engine/scene/template.h"
#include "run/bullets/bullet_type.h"
#include "track/magazines/evolvable.h"
#include "track/props/hit_commands.h"

namespace ys {

class BlockMoney;
class Text;

/// What guards and turrets share. The bound value is their health; they fire down the road while the runner is near,
/// and drop money when they die. One that was never bound stays inert.
class TrackEnemy : public BaseEvolvableObject {
public:
    void fields(Fields& f) override;

    bool isActive() const override { return true; }
    bool isFullCapacity() const override { return false; }
    int capacity() const override { return 1; }
    bool hasHitPenalty() const override { return !_disableHitPenalty; }
    void onGetValue(Handle<Bullet> bullet, int hitValue) override;

    int health() const { return _startValue - _hitCount; }
    bool isDead() const { return _isDead; }

    Signal<> onDead;
    /// What its money bag is worth, if it drops one.
    float MoneyValue = 0;

protected:
    void onInit() override;
    void updateTheValue(int value) override;
    void onTriggerEnter(Collider& other) override;

    virtual bool canFire() const { return true; }
    virtual void fire() = 0;
    /// Between losing its label and collider, and telling its listeners.
    virtual void playDeath() = 0;
    /// Each frame: how far the runner is past it.
    virtual void checkPassed(float depth) = 0;

    void launchBullet(BulletType type, float power);
    SceneObject& labelHolder() const;

    float _fireRate = 1; // seconds between shots
    float _fireRange = 10;
    std::unique_ptr<ICommand> _hitTriggerCommand;
    bool _init = false; // bound, and not yet passed

private:
    void onUpdate() override;
    void fireWhenDue();
    void die();

    Handle<Text> _numberText;
    int _playerCollisionCount = 0; // runner contacts that still cost a year
    Handle<SceneObject> _fireSpawnPoint;
    bool _disableDropMoney = false;
    bool _disableHitPenalty = false;
    Template<BlockMoney> _moneyTemplate;

    int _startValue = 0;
    int _hitCount = 0;
    bool _isDead = false;
    bool _canShot = false;
    float _lastShotTime = -999;
};

} // namespace ys
