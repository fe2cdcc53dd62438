/*
 * Lifts the runner when it comes within reach of an active prop. The base class does the work:
 * onStart() sets the active state and puts up the glass, onUpdate() measures the distance, and
 * trigger() starts the jump and then calls the subclass for its sound and animation.
 * ToggleActive() is virtual, so subclasses switch their animator or wind along with the prop. The
 * runner's IsJumping flag is shared by all these props and lets one jump run at a time.
 */
#include "track/stages/jump_props.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "run/flow/game_manager.h"
#include "run/player/move_controller.h"
#include "track/props/hits.h"
#include "track/protectors/glass_protector.h"

namespace ys {
namespace {

constexpr float reach = 2;
// Rearming may come in mid-jump; IsJumping still holds off a second trigger until the runner is
// done.
constexpr float rearmSeconds = 0.125f;

} // namespace

REGISTER(JumpPad);
REGISTER(Propeller);
REGISTER(EmptyProp);

void BaseJumpingProp::fields(Fields& f) {
    f("_glassProtectorTemplate", _glassProtectorTemplate)("_hasGlassProtection", _hasGlassProtection);
    f("_protectionValue", _protectionValue)("_canMultipleTrigger", _canMultipleTrigger)("_playerSpeedFactor",
                                                                                        _playerSpeedFactor);
    f("_jumpCurve", _jumpCurve)("_jumpDistance", _jumpDistance)("_duration", _duration)("_mobilityData", _mobilityData);
}

void BaseJumpingProp::onStart() {
    _moveController = GameManager::moveController;
    // Virtual, and called before the glass exists, so a subclass needs its animator or particles
    // in place by now.
    ToggleActive(!_hasGlassProtection);
    if (_hasGlassProtection && _glassProtectorTemplate) {
        const auto glass = instantiate(_glassProtectorTemplate, &object());
        glass->object().setLocalPosition({});
        // Breaking the glass is what makes a protected prop active.
        glass->onExploded.add(this, [this] { ToggleActive(true); });
        glass->setValue(_protectionValue);
    }
    _mobilityData.Initialize(*this);
    hideFromAutoAim(object());
}

void BaseJumpingProp::onUpdate() {
    if (!_isActive || !_moveController) return;
    // Comes after the active check, so a prop behind glass does not move.
    _mobilityData.Update();
    if (glm::distance(_moveController->object().position(), object().position()) < reach) trigger();
}

void BaseJumpingProp::trigger() {
    if (_isTriggered || _moveController->IsJumping) return;
    _moveController->IsJumping = true;
    _moveController->setSpeedFactor(_playerSpeedFactor);
    // The height is measured from the prop and not from the runner: a prop at y = 1 with a
    // distance of 4 aims at 5. The curve gives the share of that way, so one that ends at 0 brings
    // the runner back to the height it started from.
    tweenMoveY(_moveController->object(), object().position().y + _jumpDistance, _duration)
        .ease(_jumpCurve)
        .onComplete([runner = _moveController] {
            // The callback holds the runner and not the prop, as the speed and the flag to be
            // restored are the runner's.
            runner->setSpeedFactor(1);
            runner->IsJumping = false;
        });
    _isTriggered = true;
    // Without _canMultipleTrigger the flag stays set and the prop works once.
    if (_canMultipleTrigger) delayedCall(this, rearmSeconds, [this] { _isTriggered = false; });
    OnPlayerTriggered();
}

void JumpPad::ToggleActive(bool active) {
    BaseJumpingProp::ToggleActive(active);
    getComponentInChildren<Animator>()->setEnabled(active);
}

void JumpPad::OnPlayerTriggered() {
    getComponentInChildren<Animator>()->setTrigger("Jump");
    AudioPlayer::PlaySFX(AudioFX::JumpPad);
}

void Propeller::fields(Fields& f) {
    BaseJumpingProp::fields(f);
    f("_rotateTransform", _rotateTransform)("_rotateSpeed", _rotateSpeed)("_windParticle", _windParticle);
}

void Propeller::ToggleActive(bool active) {
    BaseJumpingProp::ToggleActive(active);
    active ? _windParticle->play() : _windParticle->stop();
}

void Propeller::OnPlayerTriggered() {
    AudioPlayer::PlaySFX(AudioFX::PropellerJump);
}

void Propeller::onUpdate() {
    BaseJumpingProp::onUpdate();
    // The blades are optional and stand still until the prop is active, like its wind.
    if (_isActive && _rotateTransform) _rotateTransform->rotate(_rotateSpeed * Time::delta());
}

} // namespace ys
