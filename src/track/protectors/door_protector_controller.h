#pragma once

#include "track/props/hits.h"
#include "track/protectors/protector_controller.h"

namespace ys {

/// A barrier in front of a value door, which is inactive until this is shot away. A shot costs it the power factor,
/// cut to a whole number. The kinds show their damage in onDamaged and onBroken.
class DoorProtectorController : public ProtectorController, public IShootableItem {
public:
    void onShootItem(float value, AttackType attackType) override;
    /// Its door is being destroyed.
    virtual void parentIsDestroyed() {}
    static void directDestroy(SceneObject& object) { object.destroy(); }

protected:
    /// `percent` of its health is left, above 0 and below 1.
    virtual void onDamaged(float percent, float firePower) = 0;
    /// Once.
    virtual void onBroken() = 0;
    virtual void onGetHitPosition(Vec3 /*hitPosition*/) {}
    /// Lets it outlive the door, which the runner may take at once.
    void leaveDoor();

    bool _isDestroyed = false;

private:
    void onTriggerEnter(Collider& other) override;
    void onGetHit(int firePower);
    void durabilityProgress(float percent, float firePower);
};

/// Marks a protector that is being tried out while its content is made. In the game it does nothing.
class ProtectorPreview : public Component {
public:
    void fields(Fields& f) override;

private:
    void onAwake() override;

    float _shootInterval = 0.5f; // seconds
    bool _isPreview = false;
    Handle<DoorProtectorController> _protector;
};

} // namespace ys
