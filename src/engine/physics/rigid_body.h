#pragma once

#include "engine/scene/component.h"

namespace ys {

enum class ForceMode {
    Force,          ///< For one physics step; the mass counts.
    Acceleration,   ///< For one physics step.
    Impulse,        ///< At once; the mass counts.
    VelocityChange, ///< At once.
};

/// Makes the colliders on and below its object one body. A kinematic body goes where the game puts it and ignores
/// forces; any other falls and bounces. Either kind makes its colliders report contacts.
class RigidBody : public Component {
public:
    void fields(Fields& f) override;

    bool isKinematic() const { return _isKinematic; }
    void setKinematic(bool isKinematic);
    bool useGravity() const { return _useGravity; }
    float mass() const { return _mass; }

    Vec3 velocity() const { return _velocity; }
    void setVelocity(Vec3 velocity);
    void setAngularVelocity(Vec3 angularVelocity);

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, less with distance and not at all beyond `radius` (0 is unlimited). `upwards` lowers
    /// the centre for the direction only, which throws things up.
    void addExplosionForce(float force, Vec3 center, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    Vec3 position() const { return object().position(); }
    /// Moves the object so that triggers on the way are met and the step is drawn evenly. For onFixedUpdate.
    void movePosition(Vec3 position);

private:
    friend class Dynamics;
    friend class PhysicsWorld;
    friend class Triggers;

    struct LocalPose {
        Vec3 position;
        Quat rotation;
        bool operator==(const LocalPose&) const = default;
    };

    /// The move of the latest physics step, which the frames draw bit by bit.
    struct Glide {
        LocalPose from, to, shown;
        Vec3 travel;
        long long step = -1;
        bool listed = false;
    };

    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override { _glide.step = -1; }
    void updateSimulation();
    void tellColliders();
    void moveTo(Vec3 position, const Quat* rotation);
    LocalPose localPose() const { return {object().localPosition(), object().localRotation()}; }
    /// And has not been put elsewhere since.
    bool movedInStep(long long step) const { return _glide.step == step && _glide.to == localPose(); }
    void setLocalPose(const LocalPose& pose);

    bool _isKinematic = false;
    bool _useGravity = true;
    bool _freezeRotation = false;
    float _mass = 1;
    float _drag = 0;           // share of the speed lost in a second
    float _angularDrag = 0.1f; // likewise
    float _friction = 0.6f;
    float _bounciness = 0.2f;
    float _maxAngularSpeed = 7; // radians a second

    Vec3 _velocity;
    Vec3 _angularVelocity;
    Vec3 _angularImpulse;
    bool _pushed = false;
    /// Names one spell of being simulated; 0 while kinematic or switched off.
    std::uint64_t _simulationId = 0;
    Glide _glide;
};

} // namespace ys
