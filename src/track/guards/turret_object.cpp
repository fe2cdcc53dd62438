/*
 * Fills in the gun behaviour that TrackEnemy leaves open. onInit makes the hit command and
 * replaces the loaded rate and range with remote settings, after which the base class decides when
 * fire() runs. Death throws the loose bodies about, while a turret left behind is switched off and
 * moved away instead of destroyed.
 */
#include "track/guards/turret_object.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"

#include <limits>

namespace ys {

REGISTER(TurretObject);

void TurretObject::fields(Fields& f) {
    TrackEnemy::fields(f);
    f("_fireRecoilObject", _fireRecoilObject)("_fireVFX", _fireVFX)("_explosionVFX", _explosionVFX);
    f("_bulletType", _bulletType)("_explosionBodies", _explosionBodies);
    f("_hitInterval", _hitInterval)("_hitDuration", _hitDuration)("_renderer", _renderer);
}

void TurretObject::onInit() {
    _hitTriggerCommand = std::make_unique<TargetHitCommand>(_renderer, _hitInterval, _hitDuration);
    TrackEnemy::onInit();
    const int shotsPerSecond = RemoteService::getInt(RemoteKeys::turret_fire_rate_integer, 1);
    // The setting counts shots per second but the base class wants seconds between shots, so 4
    // becomes 0.25. Zero or less becomes infinity, which no elapsed time exceeds, so the turret
    // never fires.
    _fireRate = shotsPerSecond > 0 ? 1.f / float(shotsPerSecond) : std::numeric_limits<float>::infinity();
    _fireRange = float(RemoteService::getInt(RemoteKeys::turret_fire_range_integer, 20));
    _firePower = float(RemoteService::getInt(RemoteKeys::turret_fire_power_integer, 3));
}

void TurretObject::fire() {
    _fireVFX->play();
    // Rewinding puts the object back at rest; otherwise a shot during the 0.2 second out-and-back
    // move would start from a displaced position.
    _recoil.rewindAndKill();
    _recoil = tweenLocalMoveZ(*_fireRecoilObject, -0.5f, 0.1f).loops(2, LoopType::Yoyo);
    launchBullet(_bulletType, _firePower);
}

void TurretObject::playDeath() {
    _recoil.kill();
    if (_explosionVFX) instantiate(_explosionVFX, object().position() + Axis::up * 1.5f);
    AudioPlayer::PlaySFX(AudioFX::WallDoorDestroy);
    for (const auto& body : _explosionBodies) {
        // A kinematic body ignores forces, so it has to be released before the push.
        body->setKinematic(false);
        body->addForce(Vec3{Random::range(-1.f, 1.f), 1, Random::range(-1.f, 1.f)} * 200.f);
        body->addTorque(Axis::right * 100.f);
        discardDebris(body->object(), 2.5f);
    }
}

void TurretObject::checkPassed(float depth) {
    if (depth <= 5) return;
    // With _init cleared, onUpdate returns early from the next frame on, so the turret neither
    // fires nor gets here again.
    _init = false;
    object().setPosition(Vec3(990000));
}

} // namespace ys
