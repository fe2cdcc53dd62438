#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/template.h"
#include "track/props/base_prop.h"

namespace ys {

class Image;
class TimelinePlayer;

/// A barrel that bursts after enough shots and damages everything shootable around it, except other barrels.
class AcidBarrelObstacle : public BaseProp, public IShootableItem, public AnimationListener {
public:
    void fields(Fields& f) override;
    void onShootItem(float value, AttackType attackType) override;
    void explosionSoundFX();
    bool isDead() const { return _isDead; }

private:
    void onStart() override;
    void OnBulletHit(Collider& collider, Bullet& bullet) override;
    void onAnimationEvent(std::string_view name) override;
    void loseValue(float amount);
    void explode();

    Handle<SceneObject> _barrel;
    Handle<SceneObject> _hitParticlePoint;
    Template<> _hitVFXParticle;
    float _explosionRange = 5; // measured along the ground
    float _damageToAround = 10;
    Handle<TimelinePlayer> _explosionDirector;
    int _maxValue = 50;
    Handle<Image> _filledImage;
    float _currentValue = 0;
    bool _isDead = false;
};

} // namespace ys
