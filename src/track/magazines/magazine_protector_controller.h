#pragma once

#include "track/protectors/protector_controller.h"

namespace ys {

class Bullet;

/// Locks a magazine until it is shot away. Every bullet costs it one health, whatever its power. The kinds show their
/// wear in onProgress.
class MagazineProtectorController : public ProtectorController {
public:
    float health() const override { return EnableCustomHealth ? CustomHealth : getHealth(); }

    // For a part that counts the hits in its place.
    void onUpdateProgress(float ratio) { durabilityProgress(ratio); }
    void onCompleted();
    void onWeaponCollision() { onRunnerContact(); }

    // Set these before it starts.
    bool EnableCustomHealth = false;
    float CustomHealth = 0;

protected:
    void onStart() override;
    virtual void onGetHit(const Bullet& bullet, int firePower);
    /// `percent` of its health is left: 1 when it starts, and 0 or less once, when it has left its magazine.
    virtual void onProgress(float percent) = 0;

private:
    void onTriggerEnter(Collider& other) override;
    void durabilityProgress(float percent);

    bool _isDestroyed = false;
};

} // namespace ys
