#pragma once

#include "framework/events/behaviour.h"

namespace ys {

class ParticleSystem;

/// The line behind the last row. The runner stops there, wins the next end-game weapon, and the run ends with its
/// claim.
class EndGameWeaponLine : public Behaviour {
public:
    void fields(Fields& f) override;

private:
    void onTriggerEnter(Collider& other) override;
    void offerClaim();
    Routine endRun();

    std::vector<Handle<ParticleSystem>> _particles;
    bool _isReached = false;
};

/// Shows the end-game weapon that is to be won.
class EndGameWeaponController : public Component {
public:
    void fields(Fields& f) override;

private:
    void onStart() override;

    Handle<SceneObject> _weaponSpawnPoint;
    float _scaleFactor = 1;
};

} // namespace ys
