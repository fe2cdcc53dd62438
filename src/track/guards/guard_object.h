#pragma once

#include "engine/tween/tween.h"
#include "track/guards/track_enemy.h"

namespace ys {

class AnimatorController;
class Image;

/// An enemy on two legs: it aims, flinches, walks and falls over.
class Soldier : public TrackEnemy {
public:
    void fields(Fields& f) override;
    void onShootItem(float value, AttackType attackType) override;

protected:
    void onInit() override;
    void playDeath() override;
    virtual std::string_view walkState() const = 0;

    Handle<Animator> _animator;

private:
    void onAwake() override;
    void onEnable() override { addListener(Events::ON_SLOW_MOTION_STATUS_CHANGED, &Soldier::onSlowMotionChanged); }
    void onDisable() override { removeAllListeners(); }
    void onSlowMotionChanged(bool isSlow);
    bool canFire() const override { return !_disableFire; }
    void fire() override;
    void checkPassed(float depth) override { _init = depth <= 2; }
    void doMove();

    Handle<AnimatorController> _noWeaponAnimationController;
    Handle<MeshRenderer> _skinnedMeshRenderer; // turns green in acid
    Handle<SceneObject> _acidFog;
    bool _disableFire = false;
    Template<Bullet> _bulletTemplate;

    float _initAnimSpeed = 1;
    AttackType _comingAtackType = AttackType::Default; // of the last area damage
};

/// A plain guard or a boss. Only these count for a calendar level's objectives.
class GuardObject : public Soldier {
public:
    void fields(Fields& f) override;
    bool isBoss() const { return _isBoss; }

private:
    void playDeath() override;
    std::string_view walkState() const override { return "Fire_Walk"; }

    bool _isBoss = false;
};

/// A guard who stands behind a shield, which takes a number of hits of any power before he takes any.
class GuardWithShieldObject : public Soldier {
public:
    void fields(Fields& f) override;
    void onGetValue(Handle<Bullet> bullet, int hitValue) override;

    bool isShieldActive = true;

private:
    void onInit() override;
    std::string_view walkState() const override { return "walking"; }
    void breakShield();

    Handle<SceneObject> _shield, _shieldFracture;
    int _shieldHealth = 0;
    Handle<Image> _filledImage;

    int _currentShieldHealth = 0;
    Tween _shieldHitEffect;
    bool _isOverridedShouldWalking = false; // whether he walks once the shield is gone
};

} // namespace ys
