#pragma once

#include "engine/tween/tween.h"
#include "track/mobility/mobility_data.h"
#include "track/props/hits.h"

namespace ys {

class ParticleSystem;

/// Marks a clock's body.
class ClockHolder : public Component {};
/// Marks a clock's minute hand.
class ClockScorpionHolder : public Component {};

/// A clock that gives years for hits, and whose hand races while it is being shot.
class ClockObject : public Behaviour, public IBlockItemObject, public IShootableItem {
public:
    void fields(Fields& f) override;
    void SetBlockActive(bool active) override { _isBlockActive = active; }
    void onShootItem(float, AttackType) override { tookDamage(nullptr); }

private:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;
    /// Area damage has no bullet, and always counts.
    void tookDamage(Handle<Bullet> bullet);
    void setEffectScale(float scale);
    void leave();

    float _normalSpeed = 1; // turns of the hand a second
    float _timeTravelSpeed = 5;
    float _destroyTime = 0.5f;
    Handle<ParticleSystem> _timeTravelVFX;
    MobilityData _mobilityData;

    Handle<SceneObject> _minuteHand, _clock;
    Tween _tweener, _clockTweener;
    Vec3 _initLocalScale{1};
    float _currentSpeed = 1;
    float _currentScale = 1; // of the effect
    float _lastHitTime = -999;
    bool _finished = false;
    bool _isBlockActive = false;
};

} // namespace ys
