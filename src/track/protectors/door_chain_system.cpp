/*
 * Shakes a chained door at each hit it accepts and breaks it apart at the end. DoorChainSystem
 * leads: it wakes its rigid bodies, has DoorLock push the lock and links, and freezes the bodies
 * again 2.5 seconds after the latest wake. destroyDoorChain wakes them a last time, cuts the
 * joints and throws the lock's fragments. From then on _busy turns further hits away and keeps the
 * pending freeze from stopping the falling pieces.
 */
#include "track/protectors/door_chain_system.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "framework/audio/audio_player.h"
#include "framework/haptics/haptic_manager.h"
#include "track/scenery/chain_element.h"

namespace ys {

REGISTER(DoorLock);
REGISTER(DoorChainSystem);

void DoorLock::fields(Fields& f) {
    f("_force", _force)("_additionalForce", _additionalForce)("_targetRigidbodies",
                                                              _targetRigidbodies)("_lockRenderers", _lockRenderers);
}

// The lock's push is a velocity change, which ignores mass, while the listed bodies get a force in
// the default mode. With the fields' defaults the strengths are 100 and 2100.
void DoorLock::addForce() {
    const Vec3 forward = object().forward();
    getComponent<RigidBody>()->addForce(forward * _force, ForceMode::VelocityChange);
    for (const auto& body : _targetRigidbodies) body->addForce(forward * (_force + _additionalForce));
}

void DoorLock::breakJoint() {
    if (const auto joint = getComponent<HingeJoint>()) joint->destroyComponent();
    hide();
}

void DoorLock::hide() {
    for (const auto& renderer : _lockRenderers) renderer->setEnabled(false);
}

void DoorChainSystem::fields(Fields& f) {
    f("_leftChainElement", _leftChainElement)("_rightChainElement", _rightChainElement)("_doorLock", _doorLock);
    f("_parent", _parent)("_lockParticleParent", _lockParticleParent)("_explosionPosition", _explosionPosition);
    f("_lockFragments", _lockFragments)("_explosionForce", _explosionForce);
    f("_explosionBackwardForce", _explosionBackwardForce)("_explosionRadius", _explosionRadius);
    f("_destroyDelay", _destroyDelay)("_intervalThreshold", _intervalThreshold);
}

void DoorChainSystem::onStart() {
    _leftChainElement->assignParent(*_parent);
    _rightChainElement->assignParent(*_parent);
    // Counts as a shake, so hits within the first _intervalThreshold seconds are ignored.
    _elapsedTime = Time::now();
    swingForAWhile();
}

void DoorChainSystem::swingForAWhile() {
    for (const auto& body : std::exchange(_restingBodies, {})) body->setKinematic(false);
    const auto rest = [this] {
        if (_busy) return;
        _restingBodies = getComponentsInChildren<RigidBody>();
        // Bodies that are already kinematic are left out, so the next wake does not set loose
        // those that were held before the freeze.
        std::erase_if(_restingBodies, [](const auto& body) { return body->isKinematic(); });
        for (const auto& body : _restingBodies) body->setKinematic(true);
    };
    // Each wake restarts the countdown: wakes at 0 and 2 seconds freeze the bodies at 4.5, not at
    // 2.5.
    _restCall.kill();
    _restCall = delayedCall(this, 2.5f, rest).scaled();
}

void DoorChainSystem::playTakeHitEffect() {
    if (_busy || Time::now() - _elapsedTime < _intervalThreshold) return;
    _elapsedTime = Time::now();
    // Must come before the push, since forces do not move kinematic bodies.
    swingForAWhile();
    _doorLock->addForce();
    AudioPlayer::PlaySFX(AudioFX::ChainDoorHit);
    HapticManager::Feedback(HapticFeedbackType::FeedbackError);
}

void DoorChainSystem::destroyDoorChain(Action onComplete) {
    swingForAWhile();
    _doorLock->breakJoint();
    _doorLock->object().setActive(false);
    _leftChainElement->breakJoint();
    _rightChainElement->breakJoint();
    burstLock();
    delayedCall(this, _destroyDelay, std::move(onComplete));
}

void DoorChainSystem::burstLock() {
    _busy = true;
    AudioPlayer::PlaySFX(AudioFX::ChainDoorDestroy);
    HapticManager::Feedback(HapticFeedbackType::FeedbackRigid);
    _lockParticleParent->setActive(true);
    for (const auto& fragment : _lockFragments) {
        fragment->object().setParent(&object());
        fragment->addExplosionForce(_explosionForce, _explosionPosition->position(), _explosionRadius, 0.01f,
                                    ForceMode::VelocityChange);
        fragment->addForce({0, 1, -_explosionBackwardForce}, ForceMode::VelocityChange);
    }
}

} // namespace ys
