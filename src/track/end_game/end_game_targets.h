#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "track/props/base_prop.h"
#include "track/props/hits.h"

namespace ys {

class BlockMoney;
class ParticleSystem;
class Text;

/// A numbered wall of the end game. Shot down, it drops its money and may be a new best score; standing, it ends the
/// run.
class EndGameWall : public Component, public IShootableItem {
public:
    void fields(Fields& f) override;
    void setTheNumber(int orderIndex, float value);
    void tookDamage(float damage);
    void onShootItem(float value, AttackType) override { tookDamage(value); }

    /// What is left to shoot.
    float value() const { return _number; }
    int orderIndex() const { return _orderIndex; }

private:
    void onStart() override { _initScale = object().localScale(); }
    void onDisable() override { completeAndKillTweens(object()); }
    void onTriggerEnter(Collider& other) override;
    void collapse();

    Handle<Text> _numberText;
    Handle<BlockMoney> _moneyObject;
    float _particleScaleFactor = 1;
    Template<> _rubbleTemplate;

    float _number = 0;
    int _orderIndex = 0;
    Vec3 _initScale{1};
    Tween _scaleTweener;
    bool _isBroken = false;
};

/// A chest among the end game's walls. Shot open, it pays settlement currency; closed, it ends the run.
class CurrencyChestObject : public BaseProp {
public:
    void fields(Fields& f) override;
    void setMaxHealth(int orderIndex, float value);

private:
    void onStart() override;
    void onDisable() override;
    void OnBulletHit(Collider& collider, Bullet& bullet) override;
    void OnPlayerHit() override;
    void showHealth();
    void spillCurrency();
    void open();
    void pay() const;

    float _maxHealth = 10;
    int _metaCurrencyReward = 10;
    float _hitSpawnInterval = 0.2f; // seconds
    float _chestScaleDuration = 0.12f;
    float _chestOpenDuration = 0.3f;
    Ease _chestOpenAnimation = Ease::OutBounce;
    Vec2 _chestOpeningAngles{20, -100}; // of the lid, closed and open
    Handle<SceneObject> _cover;
    Handle<Text> _healthNumber;
    Handle<SceneObject> _hitVFXLocation;
    Handle<ParticleSystem> _explosionVFX;
    Handle<ParticleSystem> _passiveVFX;

    float _currentHealth = 0;
    int _orderIndex = 0;
    float _elapsedTime = 0; // when it last spilled
    Tween _tween;
    bool _isDeath = false;
};

} // namespace ys
