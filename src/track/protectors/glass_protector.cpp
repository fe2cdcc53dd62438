/*
 * Counts a pane's value down by one for each bullet and swaps the whole pane for its fractured
 * form when none is left. Each change passes through setValue, which also fills the bar and sets
 * off the one explosion. Until a positive value has been set, contacts are ignored.
 */
#include "track/protectors/glass_protector.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/events/tags.h"
#include "track/effects/fractured_object.h"
#include "track/props/hits.h"

namespace ys {

REGISTER(GlassProtector);

void GlassProtector::fields(Fields& f) {
    f("_mainObject", _mainObject)("_progressImage", _progressImage)("_fracturedObject", _fracturedObject);
    f("_playerCollisionCount", _playerCollisionCount)("_hitPenalty", _hitPenalty);
}

void GlassProtector::onStart() {
    _currentCollisionCount = _playerCollisionCount;
    _mainObject->setActive(true);
    _fracturedObject->object().setActive(false);
}

void GlassProtector::setValue(float value) {
    // A value that follows 0 becomes the full bar: after 5, a hit gives 4 / 5 = 0.8. A first value
    // of 0 skips the division and shatters the pane.
    if (std::exchange(_value, value) == 0) _initialValue = value;
    _progressImage->setFillAmount(_initialValue > 0 ? value / _initialValue : 0);
    if (value <= 0 && !std::exchange(_isExploded, true)) explode();
}

void GlassProtector::explode() {
    _mainObject->setActive(false);
    _fracturedObject->object().setActive(true);
    _fracturedObject->Explode();
    onExploded();
    AudioPlayer::PlaySFX(AudioFX::PropellerBreak);
    object().setActive(false);
}

void GlassProtector::onTriggerEnter(Collider& other) {
    if (!IsProtectionActive()) return;
    if (bulletOf(other)) {
        consumeBullet(other);
        // Hits during a running punch start no second one on top of it.
        if (!isTweening(_mainObject)) punchScale(*_mainObject, Vec3(0.05f), 0.12f);
        AudioPlayer::PlaySFX(AudioFX::IceCubeHit);
        setValue(_value - 1);
    } else if (other.hasTag(Tags::Weapon) && --_currentCollisionCount >= 0) {
        chargeYears(*this, _hitPenalty);
    }
}

} // namespace ys
