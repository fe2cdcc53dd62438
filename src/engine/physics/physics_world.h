#pragma once

#include "engine/core/engine.h"
#include "engine/physics/contact_rules.h"

namespace ys {

class Dynamics;
class HingeJoint;
class Triggers;

/// Holds the enabled colliders and runs the physics step: bodies move, then collisions and triggers are told. Game code
/// always sees bodies where the step left them; only between the late step and the next frame are they moved back a
/// little, so that 50 steps a second look even at any frame rate.
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    void run(Phase phase) override;

    void add(const std::shared_ptr<Volume>& volume);
    void remove(Volume& volume);
    void simulate(RigidBody& body);
    void connect(HingeJoint& hinge);
    void addGliding(RigidBody& body);

    /// Oldest first. Those that have ended are dropped at the next step.
    const std::vector<VolumeRef>& volumes() const { return _volumes; }
    ContactRules& rules() { return _rules; }
    /// The number of the step that moves made now belong to.
    long long comingStep() const { return _comingStep; }

private:
    void step();
    void showBetweenSteps();
    void restorePoses();

    ContactRules _rules;
    std::vector<VolumeRef> _volumes;
    std::vector<Handle<RigidBody>> _gliding;
    std::unique_ptr<Triggers> _triggers;
    std::unique_ptr<Dynamics> _dynamics;
    std::uint64_t _lastId = 0;
    long long _comingStep = 1;
};

} // namespace ys
