/*
 * Three barriers that answer hits in their own way through onDamaged and onBroken, with health
 * read from remote settings or a built-in fallback. The chain hands both to the DoorChainSystem on
 * its object, the vault spins a wheel from onUpdate, and the cement block collapses in step with
 * the damage. Each leaves the door first when it breaks, so that its closing effects can outlast
 * it. The chain and cement objects then go after a delay, while the vault's onBroken leaves its
 * object standing.
 */
#include "track/protectors/heavy_protectors.h"

#include "engine/animation/blend_shapes.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/fracture.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_player.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "track/protectors/door_chain_system.h"

namespace ys {

REGISTER(ChainProtector);
REGISTER(VaultProtector);
REGISTER(CementProtector);

void ChainProtector::fields(Fields& f) {
    DoorProtectorController::fields(f);
    f("_hitParticle", _hitParticle);
}

float ChainProtector::getHealth() const {
    return float(RemoteService::getInt(RemoteKeys::protected_door_health_chain_integer, 24));
}

void ChainProtector::onDamaged(float /*percent*/, float /*firePower*/) {
    getComponent<DoorChainSystem>()->playTakeHitEffect();
    _hitParticle->play();
}

void ChainProtector::onBroken() {
    leaveDoor();
    // Runs after the system's destroy delay, which gives the chains and fragments time to fall.
    getComponent<DoorChainSystem>()->destroyDoorChain(guarded(this, [this] { object().destroy(); }));
}

void ChainProtector::parentIsDestroyed() {
    object().destroy();
}

void VaultProtector::fields(Fields& f) {
    DoorProtectorController::fields(f);
    f("_rotateObject", _rotateObject)("_leftDoor", _leftDoor)("_rightDoor", _rightDoor)("_destroyObjects",
                                                                                        _destroyObjects);
    f("_destroyParticle", _destroyParticle)("_forceStrength", _forceStrength)("_torqueStrength", _torqueStrength);
}

float VaultProtector::getHealth() const {
    return float(RemoteService::getInt(RemoteKeys::protected_door_health_vault_integer, 30));
}

void VaultProtector::onUpdate() {
    // Only a wheel that has been turning stops the sound, which all vaults share.
    if (_isDestroyed || _speedRatio <= 0) return;
    // Takes 10 off each second, so a wheel at the limit of 2 stops in 0.2 seconds. The limit is
    // applied here, after hits have added to the ratio.
    _speedRatio = clamp(_speedRatio - 10 * Time::delta(), 0.f, 2.f);
    _rotateObject->rotate({0, 0, -360 * _speedRatio * Time::delta()});
    if (_speedRatio <= 0) AudioPlayer::StopSFX(AudioFX::VaultDoorRotating);
}

void VaultProtector::onDestroy() {
    // A vault removed with its wheel still turning would leave the shared sound playing, as
    // onUpdate no longer runs to stop it.
    if (!_isDestroyed && _speedRatio > 0) AudioPlayer::StopSFX(AudioFX::VaultDoorRotating);
}

void VaultProtector::onDamaged(float /*percent*/, float /*firePower*/) {
    // In a frame of 0.01 seconds a hit adds 1, and an update of the same length takes off 0.1.
    _speedRatio += 100 * Time::delta();
    if (!AudioPlayer::IsPlaying(AudioFX::VaultDoorRotating)) AudioPlayer::PlaySFX(AudioFX::VaultDoorRotating);
}

void VaultProtector::onBroken() {
    leaveDoor();
    tweenValue(this, 0.f, 100.f, 0.3f, [this](float weight) {
        _leftDoor->setWeight(0, weight);
        _rightDoor->setWeight(0, weight);
    });
    for (const auto& body : _destroyObjects) {
        const float strength = Random::range(3.f, _forceStrength);
        body->setKinematic(false);
        // A strength of 10 gives (-1, 0, -10), mostly backwards, plus the separate lift.
        body->addForce(Vec3(-0.1f, 0, -1) * strength + Axis::up * float(Random::range(2, 6)),
                       ForceMode::VelocityChange);
        body->addTorque(Random::insideUnitSphere() * _torqueStrength, ForceMode::VelocityChange);
        discardDebris(body->object(), 2);
    }
    if (_destroyParticle) _destroyParticle->play();
    AudioPlayer::StopSFX(AudioFX::VaultDoorRotating);
    AudioPlayer::PlaySFX(AudioFX::VaultDoorOpening);
}

void CementProtector::fields(Fields& f) {
    DoorProtectorController::fields(f);
    f("_fractureBody", _fractureBody)("_fractureBomb", _fractureBomb)("_destractionSeed", _destractionSeed);
    f("_renderers", _renderers)("_destroyParticle", _destroyParticle);
}

float CementProtector::getHealth() const {
    return float(RemoteService::getInt(RemoteKeys::protected_door_health_cement_integer, 35));
}

void CementProtector::onAwake() {
    // All renderers share the first one's material, so that a single setFloat changes every piece.
    // The list must not be empty, or at(0) throws.
    _material = _renderers.at(0)->material();
    _material->setFloat("_Value", 0);
    for (const auto& renderer : _renderers) renderer->setAllMaterials(_material);
}

void CementProtector::onDamaged(float percent, float /*firePower*/) {
    AudioPlayer::PlaySFX(AudioFX::WallDoorHit);
    // With 0.75 of the health left, collapse gets 25 and the material 0.25. The seed is the same
    // at each call, also at the final 100.
    _fractureBody->collapse(roundToInt((1 - percent) * 100), _destractionSeed);
    _material->setFloat("_Value", 1 - percent);
}

void CementProtector::onBroken() {
    leaveDoor();
    _fractureBody->collapse(100, _destractionSeed);
    _fractureBomb->explode(0.1f);
    if (_destroyParticle) _destroyParticle->play();
    AudioPlayer::PlaySFX(AudioFX::WallDoorDestroy);
    object().destroy(3);
}

} // namespace ys
