/*
 * Ties the physics step and the drawing between steps to the phases of a frame. Input puts gliding
 * bodies back where the step left them, Physics moves and tells, and Cameras shows them part of
 * the way. Colliders, bodies and hinges draw their ids from one rising counter.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/time.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/triggers.h"

namespace ys {

PhysicsWorld::PhysicsWorld()
    : _triggers(std::make_unique<Triggers>(_rules)), _dynamics(std::make_unique<Dynamics>(_rules)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::run(Phase phase) {
    if (phase == Phase::Input) restorePoses();
    if (phase == Phase::Physics) step();
    if (phase == Phase::Cameras) showBetweenSteps();
}

void PhysicsWorld::add(const std::shared_ptr<Volume>& volume) {
    volume->id = ++_lastId;
    volume->stale = true;
    _volumes.push_back({volume, volume->id});
}

void PhysicsWorld::remove(Volume& volume) {
    // Ends the volume at once, while its entry in the list waits for the next step.
    volume.id = 0;
    _triggers->forget(volume);
}

void PhysicsWorld::simulate(RigidBody& body) {
    _dynamics->add(body, ++_lastId);
}

void PhysicsWorld::connect(HingeJoint& hinge) {
    _dynamics->add(hinge, ++_lastId);
}

void PhysicsWorld::addGliding(RigidBody& body) {
    if (!std::exchange(body._glide.listed, true)) _gliding.emplace_back(body);
}

void PhysicsWorld::step() {
    std::erase_if(_volumes, [](const VolumeRef& volume) { return !volume.live(); });
    _dynamics->step(_volumes);
    // The number rises before anything is told, so a move made in reply belongs to the next step.
    _triggers->detect(_volumes, _comingStep++);
    _dynamics->deliver();
    _triggers->deliver();
}

void PhysicsWorld::showBetweenSteps() {
    std::erase_if(_gliding, [&](const Handle<RigidBody>& body) {
        if (!body) return true;
        auto& glide = body->_glide;
        // A body that rested in the step, or was put elsewhere since, leaves the list until it
        // moves again.
        if (!body->movedInStep(_comingStep - 1)) {
            glide.listed = false;
            return true;
        }
        const float share = Time::fixedFraction();
        glide.shown = {lerp(glide.from.position, glide.to.position, share), glide.to.rotation};
        if (glide.from.rotation != glide.to.rotation)
            glide.shown.rotation = lerp(glide.from.rotation, glide.to.rotation, share);
        body->setLocalPose(glide.shown);
        // Read back, because restorePoses compares with exactly what the object holds.
        glide.shown = body->localPose();
        return false;
    });
}

void PhysicsWorld::restorePoses() {
    for (const auto& body : _gliding) {
        // A pose that differs from the shown one was set by other code and stays.
        if (!body || body->_glide.step != _comingStep - 1 || body->localPose() != body->_glide.shown) continue;
        body->setLocalPose(body->_glide.to);
        body->_glide.to = body->localPose();
    }
}

} // namespace ys
