/*
 * Shows one door's value and fill state, and reports bullets and the weapon that touch it to its
 * controller. The controller binds the value, marks the door full as bullets arrive on the belt,
 * and hides it when the extra door takes over. When the weapon passes, the door tells the
 * controller, which completes the whole row, this door included, before the years are sent out as
 * an event.
 */
#include "track/band/band_door.h"

#include "engine/canvas/sprite_renderer.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "progress/definitions/theme_assets.h"
#include "run/player/track_events.h"
#include "track/band/band_door_controller.h"
#include "track/band/door_values.h"
#include "track/props/hits.h"

namespace ys {

namespace {

constexpr float sunkenDepth = 5;

} // namespace

REGISTER(BandDoor);

void BandDoor::fields(Fields& f) {
    f("_spriteAtlas", _spriteAtlas)("_yearText", _yearText)("_boxRenderer", _boxRenderer)("_fullStar", _fullStar);
    f("_stickRenderer", _stickRenderer)("_completeMat", _completeMat)("_completeWeaponImage", _completeWeaponImage);
    f("_completeWeaponSprite", _completeWeaponSprite)("_sprites", _sprites)("_fullEffect", _fullEffect);
    f("_enterEffect", _enterEffect);
}

void BandDoor::bindData(int doorIndex, BandDoorController& doorController, int yearValue, int typeIndex) {
    _doorIndex = doorIndex;
    _doorController = doorController;
    updateYearValue(yearValue, true);
    _boxRenderer->setSprite(valueBoxSprite(*_spriteAtlas, typeIndex));

    // A hop still running is brought to its end first, because the new one takes the box's current
    // position as its landing place and would otherwise leave it hanging in the air.
    _boxHop.completeAndKill();
    SceneObject& box = _boxRenderer->object();
    // The two turns follow each other, 0.1 s each, while the jump inserted at 0 spans both.
    _boxHop = sequence(box)
                  .append(tweenLocalRotate(box, Vec3(0, 90, 0), 0.1f))
                  .append(tweenLocalRotate(box, Quat(), 0.1f))
                  .insert(0, tweenLocalJump(box, box.localPosition(), 1, 1, 0.2f));
}

void BandDoor::updateYearValue(int yearValue, bool isUpdateText) {
    _year = yearValue;
    // Without the text update only the granted value changes, and the door goes on showing the old
    // one.
    if (isUpdateText) _yearText->setText("+" + toText(yearValue));
}

void BandDoor::setAsFull() {
    // The controller calls this for every reached door on each new bullet; the effects must play
    // on the first call only.
    if (std::exchange(_isFull, true)) return;
    for (const auto& star : _sprites) {
        star->setSprite(_fullStar);
        punchScale(star->object(), Vec3(0.8f), 0.4f, 5);
    }
    _completeWeaponImage->setSprite(_completeWeaponSprite);
    punchScale(_completeWeaponImage->object(), Vec3(0.4f), 0.4f, 5);
    _stickRenderer->setMaterial(_completeMat);
    _boxRenderer->setColor(Color()); // dimmed until now
    if (_fullEffect) _fullEffect->play();
}

void BandDoor::hide() {
    _isHide = true;
    object().setActive(false);
}

void BandDoor::complete() {
    // A second run would reach for the year text, whose parent the first has destroyed.
    if (_isHide || std::exchange(_complete, true)) return;
    _yearText->object().parent()->destroy();
    // The camera comes through next: a door left standing would hide the weapon and the bullets that fly into it.
    tweenLocalMoveY(object(), -sunkenDepth, 0.3f).ease(Ease::OutQuad);
}

void BandDoor::onTriggerEnter(Collider& other) {
    if (_isHide) return;
    if (other.hasTag(Tags::Bullet)) {
        consumeBullet(other);
        _doorController->onGetHit();
        AudioPlayer::PlaySFX(AudioFX::DoorHit);
        // Rewinding restores the text's scale before the next punch, so that rapid hits do not add
        // up.
        _hitPunch.rewindAndKill();
        if (_yearText) _hitPunch = punchScale(_yearText->object(), Vec3(0.15f), 0.15f);
    } else if (other.hasTag(Tags::Weapon) && !_complete) {
        const auto holder = other.object().parent();
        onPassed(holder ? *holder : other.object());
    }
}

void BandDoor::onPassed(SceneObject& weapon) {
    for (const auto& star : _sprites) star->object().destroy();
    _doorController->complete(_doorIndex, weapon);
    if (_isFull) {
        AudioPlayer::PlaySFX(AudioFX::DoorEnter);
        if (_enterEffect) instantiate(_enterEffect, object().position());
    }
    // The event is sent for an unfilled door too, with 0 years.
    dispatchEvent(Events::ON_DOOR_ENTER, DoorData{DoorType::Year, _isFull ? float(_year) : 0});
}

} // namespace ys
