#pragma once

#include "engine/physics/contact_rules.h"

#include <map>

namespace ys {

class HingeJoint;

/// Moves the bodies that are not kinematic. It mirrors the scene's solid colliders only while such a body is awake, so
/// a level without debris in the air costs nothing here.
class Dynamics {
public:
    explicit Dynamics(const ContactRules& rules);
    ~Dynamics();

    void add(RigidBody& body, std::uint64_t id);
    void add(HingeJoint& hinge, std::uint64_t id);
    void step(const std::vector<VolumeRef>& volumes);
    /// Tells the collisions that began or ended in the step.
    void deliver();

private:
    struct Solid;
    struct Body;
    struct Link;
    struct World;
    struct Contact {
        VolumeRef older, newer;
        Vec3 point;
        Vec3 normal; // towards the older one
    };
    using Contacts = std::map<std::pair<std::uint64_t, std::uint64_t>, Contact>;

    void dropEnded();
    void takeChanges(Body& body);
    void tie(Link& link);
    void mirror(const std::vector<VolumeRef>& volumes);
    void fit(Body& body);
    void moveObjects();
    void findContacts();

    const ContactRules& _rules;
    std::unique_ptr<World> _world;
    Contacts _contacts;
    std::vector<Contact> _begun, _ended;
};

} // namespace ys
