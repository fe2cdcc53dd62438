#pragma once

#include "engine/scene/component.h"

namespace ys {

class ParticleSystem;

/// Marks the hits on a shell with one particle each, and no more often than its threshold allows.
class ControlParticlesSpawner : public Component {
public:
    void fields(Fields& f) override;
    void setThreshold(float seconds) { _threshold = seconds; }
    void disableCollider();

    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

    Handle<ParticleSystem> cps;
    std::string bulletTag = "SineBullet";

private:
    void markHit(const Collider& other, Vec3 position);

    float _threshold = 0.3f;
    float _elapsedTime = 0; // when it last took notice of a contact
};

} // namespace ys
