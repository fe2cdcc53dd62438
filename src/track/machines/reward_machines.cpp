/*
 * Turns bullet hits into progress on a machine and pays out a reward that the runner can pick up.
 * The base class counts hits in OnBulletHit and leaves their meaning to the subclass's
 * updateProgress, which at full progress sets _complete and creates the reward. destroyTheMachine
 * then throws the reward ahead and shrinks the machine away. The same call comes when the runner
 * passes the machine, so an incomplete one disappears without paying. The reward credits its years
 * or money by itself when touched.
 */
#include "track/machines/reward_machines.h"

#include "engine/animation/blend_shapes.h"
#include "engine/canvas/sprite_renderer.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/crash/crash_report_proxy.h"
#include "progress/inventory/inventory_manager.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"
#include "track/props/object_creator.h"
#include "ui/hud/floating_text_manager.h"

namespace ys {

REGISTER(PunchMachineRewardObject);
REGISTER(ClipMachine);
REGISTER(PunchMachine);

constexpr int punchShape = 1;

void PunchMachineRewardObject::fields(Fields& f) {
    f("_bulletType", _bulletType)("_valueText", _valueText)("_bagValue", _bagValue);
}

void PunchMachineRewardObject::setValue(float value) {
    _bagValue = value;
    _valueText->setText(formatText(_bulletType == PunchMachineRewardType::Year ? "+{0}" : "{0}$", value));
}

void PunchMachineRewardObject::onTriggerEnter(Collider& other) {
    // The tag is tested first, so other colliders do not use up the flag. The exchange then lets a
    // single contact pay, although the object stays for another 0.3 seconds while it shrinks.
    if (!other.hasTag(Tags::Weapon) || std::exchange(_taken, true)) return;
    const Vec3 here = object().position();
    if (_bulletType == PunchMachineRewardType::Year) {
        InventoryManager::addMoreYears(toInt(_bagValue));
        AudioPlayer::PlaySFX(AudioFX::DoorEnter);
    } else {
        ObjectCreator::create_MoneyParticle(here, 5);
        ObjectCreator::create_MoneyParticle(here + Axis::up, 5);
        InventoryManager::addMoney(_bagValue);
        FloatingTextManager::showText(here + Axis::up * 2.f, _bagValue, FloatingTextType::Money);
        AudioPlayer::PlaySFX(AudioFX::Cash);
    }
    tweenScale(object(), 0.1f, 0.3f).ease(Ease::InBack).onComplete([this] { object().destroy(); });
}

void RewardMachine::fields(Fields& f) {
    BaseProp::fields(f);
    f("_machineData", _machineData)("_rewardType", _rewardType)("_hitButton", _hitButton)("_rewardIcon", _rewardIcon);
    f("_spawnPoint", _spawnPoint)("_hitButtonScaleDuration", _hitButtonScaleDuration);
    f("_rewardAnimDuration", _rewardAnimDuration)("_throwDistance", _throwDistance);
    f("_bamParticle", _bamParticle)("_fireParticle", _fireParticle);
}

void RewardMachine::onStart() {
    BaseProp::onStart();
    const auto [color, icon] = _machineData->getAttributes(_rewardType);
    _hitButton->material()->color = color;
    _rewardIcon->setSprite(icon);
}

void RewardMachine::GlobalUpdate() {
    BaseProp::GlobalUpdate();
    if (_isDead) return;
    const auto player = GameManager::playerController;
    if (!player) {
        CrashReportProxy::LogException(
            formatText("[{0}::GlobalUpdate()] GameManager.playerController == null", typeName(typeid(*this))));
    } else if (player->object().position().z > object().position().z) {
        destroyTheMachine();
    }
}

void RewardMachine::OnBulletHit(Collider& collider, Bullet& bullet) {
    BaseProp::OnBulletHit(collider, bullet);
    if (_complete || _isDead) return;
    SceneObject& button = _hitButton->object();
    // The pulse aims at 1.4 times the button's current scale, so starting one during another would
    // make the button swell further with each hit.
    if (!_hitButtonEffect)
        _hitButtonEffect =
            tweenScale(button, button.localScale() * 1.4f, _hitButtonScaleDuration).loops(2, LoopType::Yoyo);
    ++_currentHitCount;
    updateProgress();
    hitEffect();
}

void RewardMachine::hitEffect() {
    const Vec3 scatter = Random::insideUnitSphere() * 3.f;
    instantiate(_bamParticle, _hitButton->object().position() + Vec3(scatter.x, scatter.y, -1));
    AudioPlayer::PlaySFX(AudioFX::DoorHit);
}

void RewardMachine::createRewardObject(bool animative) {
    const auto original = _machineData->getBullet(_rewardType);
    _createdRewardObject = instantiate(original, _spawnPoint->position(), original.prototype().localRotation());
    _createdRewardObject->setValue(rewardValue());
    SceneObject& reward = _createdRewardObject->object();
    // The target scale is read before from() sets the scale to zero, so the reward grows back to
    // its own size.
    if (animative) tweenScale(reward, reward.localScale(), 0.4f).from(Vec3()).ease(Ease::OutBack);
}

void RewardMachine::throwTheReward() {
    // The runner may have snatched it off the machine.
    if (std::exchange(_isThrowed, true) || !_createdRewardObject) return;
    tweenJump(_createdRewardObject->object(), object().position() + Axis::forward * _throwDistance, 10, 1, 0.7f);
    // Detached from the machine, the effect neither shrinks nor is destroyed with it.
    _fireParticle->object().setParent(nullptr);
    _fireParticle->play();
    AudioPlayer::PlaySFX(AudioFX::JumpPad);
}

void RewardMachine::destroyTheMachine() {
    // The runner passing, a delayed call and the punch animation can all lead here; the first one
    // acts and the rest do nothing.
    if (std::exchange(_isDead, true)) return;
    if (_complete) throwTheReward();
    tweenScale(object(), 0.f, 0.4f).from(Vec3(1)).ease(Ease::InBack).onComplete([this] { object().destroy(); });
}

void ClipMachine::fields(Fields& f) {
    RewardMachine::fields(f);
    f("_maxBulletCount", _maxBulletCount)("_unitBulletCount", _unitBulletCount)("_rewardValue", _rewardValue);
    f("_bulletTemplate", _bulletTemplate)("_curveStartPoint", _curveStartPoint)("_curveEndPoint", _curveEndPoint);
    f("_curveThirdPoint", _curveThirdPoint);
}

void ClipMachine::GlobalUpdate() {
    RewardMachine::GlobalUpdate();
    // The base update may just have started the destruction, so the flag is checked again before
    // the bullets are moved.
    if (_isDead) return;
    for (int i = 0; i < std::ssize(_createdBulletList); ++i) {
        SceneObject& bullet = *_createdBulletList[i];
        // Each bullet covers a share of its remaining distance, 20 percent in a 0.02 second frame,
        // so it slides to its new place when its index changes.
        bullet.setPosition(lerp(bullet.position(), getPosition(i), Time::delta() * 10));
    }
}

Vec3 ClipMachine::getPosition(int index) const {
    // With a maximum of 10, indices 0 to 9 lie at 0 to 0.9 along the curve; completion shifts them
    // to 0.1 to 1, moving the row on by one place.
    const float t = inverseLerp(0, float(_maxBulletCount), float(index + (_complete ? 1 : 0)));
    const Vec3 control = _curveThirdPoint->position();
    // The nested interpolation is a quadratic Bezier curve: at t 0.5 the start and end weigh a
    // quarter each and the control point a half.
    const Vec3 point =
        lerp(lerp(_curveStartPoint->position(), control, t), lerp(control, _curveEndPoint->position(), t), t);
    return index == 0 && !_complete ? point + Axis::up * 0.4f : point;
}

void ClipMachine::updateProgress() {
    // Hits are counted anew for each bullet: at 3 hits a bullet and 10 bullets, the machine
    // completes on hit 30.
    if (_currentHitCount >= _unitBulletCount) {
        _currentHitCount = 0;
        createBullet();
    }
    if (std::ssize(_createdBulletList) < _maxBulletCount) return;
    _complete = true;
    createRewardObject(true);
    delayedCall(this, 0.5f, [this] { destroyTheMachine(); });
}

void ClipMachine::createBullet() {
    const auto bullet = instantiate(_bulletTemplate, &object());
    bullet->setPosition(_curveStartPoint->position() - Axis::right * 5.f);
    bullet->setActive(true);
    // Inserting at the front raises the index of each older bullet, which pushes it further along
    // the curve.
    _createdBulletList.insert(_createdBulletList.begin(), bullet);
}

void PunchMachine::fields(Fields& f) {
    RewardMachine::fields(f);
    f("_indicator", _indicator)("_indicatorBoundary", _indicatorBoundary)("_skinnedMeshRenderer", _skinnedMeshRenderer);
    f("_maxHitCount", _maxHitCount)("_value", _value);
}

void PunchMachine::updateProgress() {
    const float progress = clamp01(float(_currentHitCount) / float(_maxHitCount));
    const Vec3 at = _indicator->position();
    // With bounds of 1 and 3 and a maximum of 12 hits, the third hit gives 0.25 and a height of
    // 1.5.
    _indicator->setPosition({at.x, lerp(_indicatorBoundary.x, _indicatorBoundary.y, progress), at.z});
    if (progress < 1) return;
    _complete = true;
    createRewardObject(true);
    tweenValue(this, 0.f, 1.f, _rewardAnimDuration, [this](float value) { punch(value); }).onComplete([this] {
        _skinnedMeshRenderer->setWeight(punchShape, 0);
    });
}

void PunchMachine::punch(float progress) {
    _skinnedMeshRenderer->setWeight(punchShape, 63 * progress);
    // The tween may report several values above 0.95; destroyTheMachine acts on the first, so the
    // reward flies just before the animation ends.
    if (progress > 0.95f) destroyTheMachine();
}

} // namespace ys
