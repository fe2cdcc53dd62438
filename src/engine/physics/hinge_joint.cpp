/*
 * Works out a hinge's pin as seen from both sides each time it is connected, then hands the joint
 * to the PhysicsWorld.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/content/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace ys {

REGISTER(HingeJoint);

void HingeJoint::fields(Fields& f) {
    f("connectedBody", _connectedBody)("anchor", _anchor)("axis", _axis)("limits", _limits);
}

void HingeJoint::setConnectedBody(RigidBody* body) {
    _connectedBody = body;
    if (activeAndEnabled()) connect();
}

void HingeJoint::connect() {
    // The quaternion turns z onto the axis, because a Pin lies along z.
    const Pin pin{object().toWorld(_anchor), object().rotation() * Quat(Axis::forward, normalized(_axis))};
    const auto seenFrom = [&](const SceneObject& holder) {
        // Only position and rotation are undone, so the scale of the holder stays in the result.
        const Quat inverse = glm::inverse(holder.rotation());
        return Pin{inverse * (pin.position - holder.position()), inverse * pin.rotation};
    };
    _body = getComponent<RigidBody>();
    _toWorld = !_connectedBody;
    _ownPin = seenFrom(object());
    _connectedPin = _toWorld ? pin : seenFrom(_connectedBody->object());
    systemOf<PhysicsWorld>().connect(*this);
}

} // namespace ys
