#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "track/props/hits.h"

namespace ys {

/// A target that is worth three seconds of the player's fire. Bullets pass it until its animation says "ready".
class BossEnemyController : public Component, public IShootableItem, public AnimationListener {
public:
    void fields(Fields& f) override;
    void onShootItem(float value, AttackType) override { onGetHit(value); }
    void onGetHit(float power);
    /// Takes away the weapon that it holds.
    void setEndGameWeaponIndex();
    bool isAlive() const { return _isAlive; }

    // A boss has no answer to these.
    void addFutureDamage(float /*damage*/) {}
    void onAimed() {}
    void youWon() {}

private:
    void onAwake() override;
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onAnimationEvent(std::string_view name) override;

    Handle<SceneObject> _weaponParent, _weaponHolder;
    Handle<Collider> _capsuleCollider;
    bool _isAlive = true;
    float _health = 0;
};

/// Marks where a level keeps its boss.
class BossEnemyCreator : public Component {
public:
    void fields(Fields& f) override;

private:
    Handle<SceneObject> _enemyHolder;
};

} // namespace ys
