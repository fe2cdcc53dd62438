#pragma once

#include "engine/tween/tween.h"
#include "track/guards/track_enemy.h"

namespace ys {

class ParticleSystem;
class RigidBody;

/// A gun emplacement, whose rate, range and power are remote settings. It bursts into pieces.
class TurretObject : public TrackEnemy {
public:
    void fields(Fields& f) override;

private:
    void onInit() override;
    void fire() override;
    void playDeath() override;
    void checkPassed(float depth) override;

    Handle<SceneObject> _fireRecoilObject;
    Handle<ParticleSystem> _fireVFX;
    Template<> _explosionVFX;
    BulletType _bulletType = BulletType::GuardLevel2;
    std::vector<Handle<RigidBody>> _explosionBodies;
    float _hitInterval = 0.15f; // seconds between two flashes
    float _hitDuration = 0;
    std::vector<Handle<MeshRenderer>> _renderer;

    float _firePower = 3;
    Tween _recoil;
};

} // namespace ys
