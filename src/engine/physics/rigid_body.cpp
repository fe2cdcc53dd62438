/*
 * Keeps a body's velocity, gathered impulse and latest move. Forces end up as changes of velocity,
 * and _pushed marks that there was one. Moves are noted in _glide with their start and end, from
 * which the PhysicsWorld draws the time between steps. Turning the body on, off or kinematic
 * starts or ends its spell of simulation.
 */
#include "engine/physics/rigid_body.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"

namespace ys {

REGISTER(RigidBody);

namespace {

float secondsOf(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::fixedDelta : 1;
}

bool countsMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

} // namespace

void RigidBody::fields(Fields& f) {
    f("isKinematic", _isKinematic)("useGravity", _useGravity)("freezeRotation", _freezeRotation)("mass", _mass);
    f("drag", _drag)("angularDrag", _angularDrag)("friction", _friction)("bounciness", _bounciness);
    f("maxAngularSpeed", _maxAngularSpeed);
}

void RigidBody::setKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic) return;
    _isKinematic = isKinematic;
    // Nothing carries over: a body made dynamic starts at rest.
    _velocity = _angularVelocity = _angularImpulse = {};
    updateSimulation();
}

void RigidBody::setVelocity(Vec3 velocity) {
    if (_isKinematic) return;
    _velocity = velocity;
    _pushed = true;
}

void RigidBody::setAngularVelocity(Vec3 angularVelocity) {
    if (_isKinematic) return;
    _angularVelocity = angularVelocity;
    _pushed = true;
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    // In steps of 0.02 seconds, a Force of 100 on a mass of 2 adds 100 * 0.02 / 2 = 1 to the
    // velocity.
    setVelocity(_velocity + force * secondsOf(mode) / (countsMass(mode) ? _mass : 1));
}

// Torques for which the mass counts are gathered as an impulse; the others change the angular
// velocity at once.
void RigidBody::addTorque(Vec3 torque, ForceMode mode) {
    if (_isKinematic) return;
    (countsMass(mode) ? _angularImpulse : _angularVelocity) += torque * secondsOf(mode);
    _pushed = true;
}

void RigidBody::addExplosionForce(float force, Vec3 center, float radius, float upwards, ForceMode mode) {
    const auto collider = getComponentInChildren<Collider>();
    const Bounds bounds = collider ? collider->bounds() : Bounds{position(), position()};
    const Vec3 nearest = glm::clamp(center, bounds.min, bounds.max);
    // With a force of 9 and a radius of 6, a blast 2 away from the bounds gives 9 * (1 - 2 / 6) =
    // 6; inside them it gives all 9.
    const float strength = radius > 0 ? force * clamp01(1 - glm::distance(nearest, center) / radius) : force;
    const Vec3 away = normalized(bounds.center() - center + Axis::up * upwards);
    const Vec3 push = (away == Vec3() ? Axis::up : away) * strength;

    const Vec3 before = _velocity;
    addForce(push, mode);
    // The blast strikes the near side, so the body tumbles.
    addTorque(glm::cross(normalized(nearest - bounds.center()), _velocity - before), ForceMode::VelocityChange);
}

void RigidBody::movePosition(Vec3 position) {
    moveTo(position, nullptr);
}

void RigidBody::moveTo(Vec3 position, const Quat* rotation) {
    auto& world = systemOf<PhysicsWorld>();
    // The first move of a step notes the start and later ones extend it. A body put elsewhere in
    // between starts afresh, so that jump is not drawn as a glide.
    if (!movedInStep(world.comingStep())) {
        _glide.step = world.comingStep();
        _glide.from = localPose();
        _glide.travel = {};
    }
    _glide.travel += position - object().position();
    object().setPosition(position);
    if (rotation) object().setRotation(*rotation);
    _glide.to = localPose();
    world.addGliding(*this);
}

void RigidBody::setLocalPose(const LocalPose& pose) {
    object().setLocalPosition(pose.position);
    if (pose.rotation != object().localRotation()) object().setLocalRotation(pose.rotation);
}

void RigidBody::onEnable() {
    // addForce divides by the mass, so 0 must not stay.
    _mass = std::max(_mass, 0.001f);
    updateSimulation();
    tellColliders();
}

void RigidBody::onDisable() {
    // Steps count from 1, so -1 matches none and the body drops off the gliding list.
    _glide.step = -1;
    _simulationId = 0;
    _velocity = _angularVelocity = _angularImpulse = {};
    tellColliders();
}

void RigidBody::updateSimulation() {
    _simulationId = 0;
    if (activeAndEnabled() && !_isKinematic) systemOf<PhysicsWorld>().simulate(*this);
}

void RigidBody::tellColliders() {
    for (const auto& collider : getComponentsInChildren<Collider>()) collider->_volume->stale = true;
}

} // namespace ys
