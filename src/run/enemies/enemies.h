#pragma once

#include "engine/scene/template.h"
#include "framework/events/behaviour.h"
#include "track/props/hit_commands.h"
#include "track/props/hits.h"

namespace ys {

class BaseEnemyDeathEffect;
class BlockMoney;
class Text;

/// Whether a horde starts all its members at once, or each starts when the runner comes near it.
enum class StartRunType { All, Line };

/// A runner that shows its health. It stands frozen until it is started; dead, it sinks away and leaves money.
class BaseEnemy : public Behaviour, public IShootableItem {
public:
    void fields(Fields& f) override;
    /// Before its first update. The speed factor is a share of the player's speed.
    void bindData(float health, float speedFactor);
    void startToRun();
    void onGetValue(float hitValue);
    void onShootItem(float value, AttackType) override { onGetValue(value); }
    bool isAlive() const { return !_isDead; }

protected:
    void onUpdate() override;
    virtual Vec3 dirToMove() const = 0;
    virtual void OnBulletHit(Bullet& bullet, Collider& collider);
    virtual void OnPlayerHit() {}

    bool _running = false;

private:
    void onAwake() override;
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void die();
    SceneObject& badge() const;

    Handle<Text> _numberText; // two levels below the badge
    Template<BlockMoney> _moneyTemplate;
    Handle<BaseEnemyDeathEffect> _deathEffect; // optional

    Handle<Animator> _animator;
    std::unique_ptr<ICommand> _hitTriggerCommand;
    float _speed = 0; // units a second
    float _speedFactor = 1;
    float _health = 0;
    bool _isDead = false;
};

/// A member of a horde. It runs straight down the road, and a touch costs the player a year and itself a point.
class HoardEnemyController : public BaseEnemy {
public:
    void bindData(float health, float speedFactor, StartRunType runType, float distanceToLineAction);

private:
    void onUpdate() override;
    Vec3 dirToMove() const override { return -Axis::forward; }
    void OnPlayerHit() override;

    StartRunType _runType = StartRunType::All;
    float _distanceToLineAction = 1;
};

} // namespace ys
