#pragma once

#include "engine/scene/component.h"

namespace ys {

class RigidBody;

/// Lets the body of its object swing about an axis fixed to another body, or to the world. The two keep the poses they
/// had to one another when it was enabled or connected, and do not collide. Destroying the component breaks the joint.
class HingeJoint : public Component {
public:
    void fields(Fields& f) override;

    Handle<RigidBody> connectedBody() const { return _connectedBody; }
    void setConnectedBody(RigidBody* body);

private:
    friend class Dynamics;

    /// The pin, in the unscaled space of a body or in the world; it lies along z.
    struct Pin {
        Vec3 position;
        Quat rotation;
    };

    void onEnable() override { connect(); }
    void onDisable() override { _connectionId = 0; }
    void connect();

    Handle<RigidBody> _connectedBody;
    Vec3 _anchor;
    Vec3 _axis = Axis::right;
    Vec2 _limits; // degrees, lowest and highest; equal values leave it free

    Handle<RigidBody> _body;
    Pin _ownPin, _connectedPin;
    bool _toWorld = true;
    std::uint64_t _connectionId = 0;
};

} // namespace ys
