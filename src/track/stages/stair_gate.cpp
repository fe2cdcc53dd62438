/*
 * Counts hits down on a door and turns the progress into visible stairs. A bullet on the trigger
 * takes off one, while onShootItem can take off more; both go through setValue, which keeps
 * stairs, text and door in step. At zero or below the door sinks, and from then on a Weapon
 * collider announces the entry at the trigger and the exit at the exit collider.
 */
#include "track/stages/stair_gate.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/events/tags.h"
#include "run/bullets/bullet.h"
#include "run/flow/game_manager.h"
#include "run/player/move_controller.h"
#include "track/props/triggers.h"

namespace ys {

REGISTER(StairGate);

void StairGate::fields(Fields& f) {
    f("_doorRoot", _doorRoot)("_valueTextObject", _valueTextObject)("_doorRenderer", _doorRenderer);
    f("_stairsParent", _stairsParent)("_floorParent", _floorParent)("_exitCollider", _exitCollider)("_needValue",
                                                                                                    _needValue);
}

void StairGate::onAwake() {
    for (const auto& stair : _stairsParent->children()) stair->setActive(false);
    // Set directly, since setValue would punch the door as if it had been hit.
    _currentValue = _needValue;
    showValue();
    _exitCollider->onTriggered.add(this, &StairGate::onExitTriggered);
}

void StairGate::onStart() {
    if (GameManager::moveController) _playerTransform = GameManager::moveController->object();
    hideFromAutoAim(object());
}

// Switches off a gate that the player has left more than 8 units behind along z without triggering
// it.
void StairGate::onUpdate() {
    if (!_isPlayerTriggered && _playerTransform && _playerTransform->position().z > object().position().z + 8)
        object().setActive(false);
}

// Once the door is finished, bullets are no longer spent on it. The flag is set even at an
// unfinished door, so from then on bullets stop counting here and no entry event follows.
void StairGate::onTriggerEnter(Collider& other) {
    if (_isPlayerTriggered) return;
    if (const auto bullet = bulletOf(other); bullet && !IsFinished()) {
        bullet->onHit();
        AudioPlayer::PlaySFX(AudioFX::DoorHit);
        setValue(_currentValue - 1);
    } else if (other.hasTag(Tags::Weapon) && !GameManager::moveController->IsJumping) {
        _isPlayerTriggered = true;
        if (IsFinished()) dispatchEvent(Events::ON_STAIRGATE_ENTERED, this);
    }
}

void StairGate::onExitTriggered(Collider& other) {
    if (IsFinished() && other.hasTag(Tags::Weapon)) dispatchEvent(Events::ON_STAIRGATE_EXIT, this);
}

void StairGate::setValue(int value) {
    const int old = std::exchange(_currentValue, value);
    showStairs();
    if (IsFinished()) {
        // Only the step that crosses zero sinks the door: the move is relative, so a repeat would
        // push it further down.
        if (old > 0) sinkDoor();
        return;
    }
    _doorRoot->setActive(true);
    if (value == old) return;
    showValue();
    // Rewinding first lets quick hits each punch from the resting scale instead of adding up.
    _punchTweener.rewindAndKill();
    _punchTweener = punchScale(*_doorRoot, Vec3(0.125f), 0.15f);
}

void StairGate::showValue() {
    _valueTextObject->setText(formatText("{0} HIT\n<size=50%>STAIRGATE</size>", _currentValue));
}

void StairGate::showStairs() {
    const int count = _stairsParent->childCount();
    // Integer division rounds down: with 10 hits needed, 7 left and 5 stairs, 3 * 5 / 10 shows 1
    // stair. A count above the needed one gives no stairs, and the max keeps the divisor from
    // being zero.
    const int shown = IsFinished() ? count : (_needValue - _currentValue) * count / std::max(_needValue, 1);
    for (int index = 0; index < count; ++index) {
        SceneObject& stair = _stairsParent->child(index);
        if (stair.activeSelf() == (index < shown)) continue;
        stair.setActive(index < shown);
        completeAndKillTweens(stair);
        if (index < shown) punchScale(stair, Vec3(0.35f), 0.25f);
    }
}

void StairGate::sinkDoor() {
    tweenMoveY(*_doorRoot, -_doorRenderer->bounds().size().y, 0.15f)
        .relative()
        .ease(Ease::InBack)
        .onComplete([door = _doorRoot] { door->setActive(false); });
}

} // namespace ys
