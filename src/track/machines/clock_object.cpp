/*
 * Spins a clock hand and gives years for hits. Bullets come through onTriggerEnter and area damage
 * through onShootItem, and both end in tookDamage, which speeds up the hand, grows the effect and
 * stamps _lastHitTime. onUpdate reads that stamp to return to normal once more than a second has
 * gone by without a counted hit. Contact with the runner calls leave(), after which _finished
 * stops updates and contacts while tweens carry the clock off.
 */
#include "track/machines/clock_object.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "run/bullets/bullet.h"
#include "run/ultimates/ultimate_manager.h"

namespace ys {

REGISTER(ClockHolder);
REGISTER(ClockScorpionHolder);
REGISTER(ClockObject);

void ClockObject::fields(Fields& f) {
    f("_normalSpeed", _normalSpeed)("_timeTravelSpeed", _timeTravelSpeed)("_destroyTime", _destroyTime);
    f("_timeTravelVFX", _timeTravelVFX)("_mobilityData", _mobilityData);
}

void ClockObject::onStart() {
    _clock = getComponentInChildren<ClockHolder>()->object();
    _minuteHand = getComponentInChildren<ClockScorpionHolder>()->object();
    _currentSpeed = _normalSpeed;
    _currentScale = _timeTravelVFX->object().localScale().x;
    _initLocalScale = _clock->localScale();
    _mobilityData.Initialize(*this);
}

void ClockObject::onDisable() {
    _tweener.kill();
    _clockTweener.kill();
}

void ClockObject::onUpdate() {
    if (_finished || _isBlockActive) return;
    _minuteHand->rotate(Axis::forward * (360 * Time::delta() * _currentSpeed * UltimateManager::globalSpeedFactor));
    _mobilityData.Update();
    if (Time::now() - _lastHitTime <= 1) return;
    _currentSpeed = _normalSpeed;
    if (_timeTravelVFX->isEmitting()) _timeTravelVFX->stop();
    // The effect loses 2 units of scale a second down to a floor of 2, so from 5 it takes 1.5
    // seconds.
    setEffectScale(std::max(_currentScale - 2 * Time::delta(), 2.f));
}

void ClockObject::setEffectScale(float scale) {
    _currentScale = scale;
    _timeTravelVFX->object().setLocalScale(scale);
}

void ClockObject::onTriggerEnter(Collider& other) {
    if (_finished || _isBlockActive || _mobilityData.isCarried()) return;
    if (const auto bullet = bulletOf(other))
        tookDamage(bullet);
    else if (other.hasTag(Tags::Weapon))
        leave();
}

void ClockObject::tookDamage(Handle<Bullet> bullet) {
    _mobilityData.OnHit();
    if (bullet) {
        bullet->onHit();
        // The bullet has already been told of its hit, so one that comes too soon after the last
        // counted hit is used up without giving years. Area damage skips this check.
        if (Time::now() - _lastHitTime < RemoteService::getFloat(RemoteKeys::clock_shoot_interval_float, 0.1f)) return;
    }
    _currentSpeed = _timeTravelSpeed;
    _lastHitTime = Time::now();
    dispatchEvent(Events::ON_HIT_THE_CLOCK, RemoteService::getInt(RemoteKeys::clock_year_amount_integer, 1));
    _timeTravelVFX->play();
    AudioPlayer::PlaySFX(AudioFX::CollactableClockHit);
    setEffectScale(std::min(_currentScale + 0.1f, 5.f));
    // Completing the old pulse and aiming from the stored scale keeps rapid hits from enlarging
    // the clock step by step.
    _clockTweener.completeAndKill();
    _clockTweener = tweenScale(*_clock, _initLocalScale * 1.1f, 0.1f).loops(2, LoopType::Yoyo);
}

void ClockObject::leave() {
    _finished = true;
    // This turn loops forever, so it is kept in _tweener for onDisable to kill. The two tweens
    // below end by themselves, and the second destroys the object.
    _tweener =
        tweenRotate(object(), Vec3(0, 360, 0), _destroyTime, RotateMode::Beyond360).loops(Forever, LoopType::Yoyo);
    tweenScale(object(), 0.1f, _destroyTime).ease(Ease::InBack);
    tweenMoveY(object(), object().position().y + 5, _destroyTime).ease(Ease::InBack).onComplete([this] {
        object().destroy();
    });
    AudioPlayer::PlaySFX(AudioFX::DoorEnter);
}

} // namespace ys
