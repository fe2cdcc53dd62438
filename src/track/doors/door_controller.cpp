/*
 * Runs a gate whose number changes with hits and is sent out as an event when the weapon reaches
 * it. Trigger contacts must pass isOpen; bullets then go to tookDamage, which changes the value
 * and refreshes text, colours and effects, while the first weapon contact goes to enter, which
 * disables the linked doors, reports and destroys this one. The protector, the linked doors and
 * the distance check share the _active flag, and clearing it closes the door to contacts and stops
 * its updates.
 */
#include "track/doors/door_controller.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/crash/crash_report_proxy.h"
#include "framework/events/events.h"
#include "framework/events/tags.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "platform/preferences.h"
#include "run/flow/game_manager.h"
#include "run/ultimates/ultimate_manager.h"
#include "track/props/object_creator.h"
#include "track/protectors/door_protector_controller.h"

#include <algorithm>

namespace ys {

namespace {

constexpr const char* key_door_tutorial = "key_door_tutorial_";
/// How far the runner is past a door when that goes to sleep.
constexpr float passedDistance = 2;
constexpr float hapticInterval = 0.2f;

// Rounds to hundredths but takes the sign from the unrounded value, so -0.001 appears as a zero
// without a plus.
std::string signedText(float value) {
    // Adding 0 turns a negative zero into a plain one.
    const float rounded = float(std::nearbyint(double(value) * 100) / 100) + 0.f;
    return (value >= 0 ? "+" : "") + toText(rounded);
}

} // namespace

REGISTER(DoorController);

void TutorialText::fields(Fields& f) {
    f("tutorialType", tutorialType)("tutorialText", tutorialText);
}

void MaterialData::fields(Fields& f) {
    f("matId", matId)("defaultColor", defaultColor)("wrongColor", wrongColor)("thiefColor", thiefColor);
}

void DoorController::fields(Fields& f) {
    f("_doorType", _doorType)("_textsRoot", _textsRoot)("_doorNameText", _doorNameText);
    f("_increaseAmountText", _increaseAmountText)("_increaseRedAmountText", _increaseRedAmountText);
    f("_currentValueText", _currentValueText)("_tutorialText", _tutorialText)("_tutorialList", _tutorialList);
    f("_initValue", _initValue)("_increaseAmount", _increaseAmount)("_renderer", _renderer);
    f("_enableRotateTexts", _enableRotateTexts)("_isValueUnlimited", _isValueUnlimited)("_isProtected", _isProtected);
    f("_protectorType", _protectorType)("_materialDatas", _materialDatas)("_mobilityData", _mobilityData);
    f("_onHitDoorCallback", _onHitDoorCallback)("_hitEffect", _hitEffect)("_enterEffect", _enterEffect);
    f("_currentValue", _currentValue);
}

void DoorController::onStart() {
    _doorNameText->setText(enumName(_doorType));
    _increaseAmountText->setText(toText(_increaseAmount));
    _increaseRedAmountText->setText(toText(_increaseAmount));
    _increaseAmountText->object().setActive(_increaseAmount >= 0);
    _increaseRedAmountText->object().setActive(_increaseAmount < 0);
    // Replaces whatever was loaded into _currentValue, and must come before updateValue, which
    // shows it.
    _currentValue = _initValue;
    _initLocalScale = object().localScale();

    _mobilityData.Initialize(*this);
    _mobilityData.onHit = [this] { checkTutorial(TutorialType::Stickman_Door, false, true); };
    updateValue();
    if (_isProtected && _protectorType != DoorProtectorType::None) createProtector();

    // Only tookDamage on a money door reads this limit; the largest int stands for no cap.
    const bool isCapped = _doorType == DoorType::Money && !_isValueUnlimited;
    _moneyUpperLimit = isCapped ? RemoteService::getInt(RemoteKeys::money_door_max_value_integer, 200)
                                : std::numeric_limits<int>::max();
    if (_mobilityData.hasThiefStickman) checkTutorial(TutorialType::Stickman_Door, true, false);
}

void DoorController::createProtector() {
    _protectorController = ObjectCreator::createDoorProtector(_protectorType);
    _protectorController->object().setParent(&object());
    _protectorController->object().setPosition(object().position());
    _protectorController->addSubscribe(this, [this] { onProtectorDestroyed(); });
    // Shut until the protector reports its end through the subscription above.
    _active = false;
}

void DoorController::onProtectorDestroyed() {
    _protectorController->removeSubscribe(this);
    _active = true;
}

void DoorController::onDestroy() {
    if (!_protectorController) return;
    // Unsubscribed first, so that nothing the protector does in reply can call back into a door
    // that is being destroyed.
    _protectorController->removeSubscribe(this);
    _protectorController->parentIsDestroyed();
}

void DoorController::onUpdate() {
    const auto runner = _mobilityData.PlayerTransform;
    if (!_active || !runner) return;
    if (_enableRotateTexts) {
        // A door turned 180 degrees from the runner gets its texts turned by 180 as well, so they
        // face the same way as the runner.
        const bool facesAway = angleBetween(object().rotation(), runner->rotation()) >= 90;
        _textsRoot->setLocalEulerAngles({0, facesAway ? 180 : 0, 0});
    }
    if (_isBlockActive) return;
    _mobilityData.Update();
    // A door at z 40 goes to sleep once the runner is beyond 42. A blocked door does not get this
    // far and stays active.
    if (runner->position().z > object().position().z + passedDistance) _active = false;
}

void DoorController::disableTheDoor() {
    if (!_mobilityData._shouldWalk) {
        _active = false;
        if (const auto collider = getComponent<Collider>()) collider->destroyComponent();
    }
    // This applies to a walking door too: it keeps its collider, but a protector that still exists
    // closes it.
    if (_isProtected && _protectorController) {
        _active = false;
        _protectorController->disabled();
    }
}

void DoorController::onTriggerEnter(Collider& other) {
    // The _isTaken latch below is set only by a weapon, so several weapon contacts before the
    // object is gone enter the door once.
    if (!isOpen()) return;
    if (other.hasTag(Tags::Bullet))
        tookDamage(&other, 1);
    else if (other.hasTag(Tags::Weapon) && !std::exchange(_isTaken, true))
        enter();
}

void DoorController::enter() {
    // Comes first, so that a linked door which does not walk is closed before the same weapon can
    // take it as well.
    for (const auto& door : _onHitDoorCallback)
        if (door) door->disableTheDoor();
    HapticManager::Feedback(_currentValue < 0 ? HapticFeedbackType::FeedbackError
                                              : HapticFeedbackType::FeedbackSuccess);
    if (_currentValue >= 0) AudioPlayer::PlaySFX(AudioFX::DoorEnter);
    // The effect gets no parent, so it outlives the door destroyed below. Without material data
    // there is no colour for it, and it is skipped.
    if (_enterEffect && !_materialDatas.empty())
        for (const auto& layer :
             instantiate(_enterEffect, object().position())->getComponentsInChildren<ParticleSystem>())
            layer->setColor(colorOf(_materialDatas.front()));
    dispatchEvent(Events::ON_DOOR_ENTER, DoorData{_doorType, _currentValue});
    object().destroy();
}

void DoorController::onShootItem(float value, AttackType /*attackType*/) {
    tookDamage(nullptr, value);
}

void DoorController::tookDamage(const Collider* shot, float damage) {
    _mobilityData.OnHit();
    // Called for every bullet, although only a money door uses the strength it returns.
    const float hit = shot ? consumeBullet(*shot) : damage;
    // A money door adds the strength of the hit up to its cap: 198 plus 5 becomes 200. Other doors
    // have no cap and ignore a bullet's strength: an _increaseAmount of 0.1 at a global factor of
    // 2 adds 0.2, and a negative amount lowers the number. A hit without a collider adds its
    // damage times the factor.
    if (_doorType == DoorType::Money)
        _currentValue = std::min(_currentValue + hit, float(_moneyUpperLimit));
    else
        _currentValue += (shot ? _increaseAmount : damage) * UltimateManager::globalPowerFactor;
    updateValue();
    playHit();
}

void DoorController::playHit() {
    // Left alone while it runs, so rapid hits do not pile up; growing to 1.1 and back takes 0.1
    // seconds.
    if (!_scaleTweener) _scaleTweener = tweenScale(object(), _initLocalScale * 1.1f, 0.05f).loops(2, LoopType::Yoyo);
    // Unlike the door's own scale, this one restarts with each hit: the number jumps to 1.25 and
    // shrinks to 1.
    _numberTweener.completeAndKill();
    _numberTweener = tweenScale(_currentValueText->object(), 1.f, 0.18f).from(Vec3(1.25f));
    if (_hitEffect) _hitEffect->emit(3);
    // The time moves only when a pulse is given, so steady fire yields spaced pulses instead of
    // putting off the next one.
    if (Time::now() - _lastTimeHit > hapticInterval) {
        _lastTimeHit = Time::now();
        HapticManager::Feedback(HapticFeedbackType::FeedbackRigid);
    }
    AudioPlayer::PlaySFX(AudioFX::DoorHit);
}

// A thief outranks the sign of the value, and zero takes the default colour.
Color DoorController::colorOf(const MaterialData& data) const {
    if (_mobilityData.hasThiefStickman) return data.thiefColor;
    return _currentValue >= 0 ? data.defaultColor : data.wrongColor;
}

void DoorController::updateValue() {
    _currentValueText->setText(signedText(_currentValue));
    if (!_renderer) return CrashReportProxy::LogException("[DoorController::updateValue()] mats == null");
    for (const MaterialData& data : _materialDatas) {
        // With 2 materials only slots 0 and 1 are valid; a bad slot is logged and the others are
        // still coloured.
        if (data.matId >= 0 && data.matId < _renderer->materialCount())
            _renderer->material(data.matId)->color = colorOf(data);
        else
            CrashReportProxy::LogException("[DoorController::updateValue()] mats[matData.matId] == null");
    }
}

// Called with isInit to show the caption and with isComplete once the player has done what it
// says. The stored 1 then keeps doors that start later from showing it. A type without an entry in
// the list does nothing.
void DoorController::checkTutorial(TutorialType type, bool isInit, bool isComplete) {
    const auto entry = std::ranges::find(_tutorialList, type, &TutorialText::tutorialType);
    if (entry == _tutorialList.end()) return;
    // The enum name is part of the stored key, so renaming a TutorialType value would bring its
    // caption back.
    const std::string key = key_door_tutorial + enumName(type);
    if (Preferences::getInt(key) == 1) return;
    if (isInit) _tutorialText->setText(entry->tutorialText);
    if (!isComplete) return;
    Preferences::setInt(key, 1);
    _tutorialText->setText("");
}

} // namespace ys
