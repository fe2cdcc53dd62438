/*
 * Moves a target along a chain of nodes while hits keep it going, then drops the money it has
 * gathered. The first hit starts it, and each hit adds money and restores full speed. GlobalUpdate
 * uses up that speed, moving the target and its trail along the same nodes with separate indices.
 * IsFinished is worked out from _currentNodeIdx, so Initialize can restart the run by resetting
 * the counters and killing the running sequences.
 */
#include "track/machines/crazy_target.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "track/pickups/money_drops.h"

namespace ys {
namespace {

constexpr float highMoney = 1000;
constexpr float flourishSeconds = 0.33f;

/// How far along the way from a to b a point lies; 1 at b, and also where there is no way.
float InverseLerp(Vec3 a, Vec3 b, Vec3 value) {
    const float squaredLength = glm::dot(b - a, b - a);
    // The point is projected onto the segment without clamping: from z 0 to 4, a point at z 3
    // gives 0.75 whatever its sideways offset, and one at z 5 gives 1.25.
    return squaredLength > 0 ? glm::dot(value - a, b - a) / squaredLength : 1;
}

Tween spinToScale(SceneObject& object, float scale, Ease ease) {
    return sequence(object)
        .append(tweenRotate(object, Vec3(0, 360, 0), flourishSeconds, RotateMode::WorldAxisAdd).ease(Ease::Linear))
        .join(tweenScale(object, scale, flourishSeconds).ease(ease));
}

} // namespace

REGISTER(CrazyTarget);

void CrazyTarget::fields(Fields& f) {
    BaseProp::fields(f);
    f("_lowMoneyTemplate", _lowMoneyTemplate)("_highMoneyTemplate", _highMoneyTemplate);
    f("_progressObject", _progressObject)("_progressText", _progressText)("_nodeRoot", _nodeRoot);
    f("_targetObject", _targetObject)("_flagObject", _flagObject)("_trailObject", _trailObject);
    _holes.fields(f);
    f("_trailOffset", _trailOffset)("_initialMoney", _initialMoney)("_maxMoney", _maxMoney);
    f("_moneyGainPerBullet", _moneyGainPerBullet)("_maxSpeed", _maxSpeed)("_resetSpeedFactor", _resetSpeedFactor);
}

void CrazyTarget::onStart() {
    BaseProp::onStart();
    Initialize();
}

void CrazyTarget::Initialize() {
    // The old sequences are killed before the transforms are reset, or they would go on writing
    // scale and rotation over them.
    _targetSequence.kill();
    _flagSequence.kill();
    _currentNodeIdx = _currentTrailIdx = 0;
    _currentSpeed = 0;
    _isStarted = _isFlagShown = false;
    _nodes = _nodeRoot->children();

    _targetObject->setPosition(GetNode(0));
    _targetObject->setLocalRotation({});
    _targetObject->setLocalScale(1);
    _trailObject->object().setPosition(GetNode(0) + normalized(GetNode(1) - GetNode(0)) * _trailOffset);
    // A particle lives a quarter longer than the target needs to cover the offset at full speed:
    // an offset of 2 at speed 8 takes 0.25 seconds, which gives 0.3125.
    for (const auto& system : _trailObject->getComponentsInChildren<ParticleSystem>())
        system->settings.lifetime = _trailOffset / _maxSpeed * 1.25f;
    _flagObject->setActive(false);
    _progressObject->setActive(true);
    setCurrentMoney(_initialMoney);
}

Vec3 CrazyTarget::GetNode(int index) const {
    // The trail can reach the last node before the target does; clamping makes lookups past the
    // end return that last node.
    return _nodes.at(clamp(index, 0, int(_nodes.size()) - 1))->position();
}

void CrazyTarget::setCurrentMoney(float money) {
    _currentMoney = std::min(money, _maxMoney);
    _progressText->setText(formatText("<size=125%><sprite=\"money\" index=0></size>{0:0}", _currentMoney));
}

void CrazyTarget::setIsStarted(bool started) {
    _isStarted = started;
    if (started) OnStarted();
}

void CrazyTarget::PlayTrail() {
    _trailObject->play();
}

void CrazyTarget::StopTrail() {
    _trailObject->stop();
}

void CrazyTarget::OnBulletHit(Collider& collider, Bullet& bullet) {
    if (!_isStarted) setIsStarted(true);
    setCurrentMoney(_currentMoney + _moneyGainPerBullet);
    _currentSpeed = _maxSpeed;
    AudioPlayer::PlaySFX(AudioFX::CrazyTargetHit);
    _holes.PutHole(*_targetObject);
    PunchProgress();
    BaseProp::OnBulletHit(collider, bullet);
}

void CrazyTarget::PunchProgress() {
    // Rewinding restores the scale first, so quick hits do not punch from an already stretched
    // one.
    _punchTweener.rewindAndKill();
    _punchTweener = punchScale(*_progressObject, Vec3(0.2f), flourishSeconds);
}

void CrazyTarget::GlobalUpdate() {
    BaseProp::GlobalUpdate();
    if (!AreThievesDead()) return;
    // With a top speed of 8 and a factor of 4, the target comes to rest 2 seconds after the last
    // hit.
    _currentSpeed = std::max(_currentSpeed - _resetSpeedFactor * Time::delta(), 0.f);
    // Once the last node is reached, later frames stop here, so OnFinished below runs once for
    // each trip along the path.
    if (!_isStarted || IsFinished()) return;
    MoveObject(*_targetObject, _currentNodeIdx);
    MoveObject(_trailObject->object(), _currentTrailIdx);
    if (IsFinished())
        OnFinished();
    else if (_currentNodeIdx == std::ssize(_nodes) - 2 && !_isFlagShown)
        ShowFlag();
}

void CrazyTarget::MoveObject(SceneObject& obj, int& currentNodeIdx) const {
    const Vec3 a = GetNode(currentNodeIdx), b = GetNode(currentNodeIdx + 1);
    obj.setPosition(moveTowards(obj.position(), obj.position() + normalized(b - a), _currentSpeed * Time::delta()));
    if (InverseLerp(a, b, obj.position()) >= 1) ++currentNodeIdx;
}

void CrazyTarget::ShowFlag() {
    _isFlagShown = true;
    _flagSequence.completeAndKill();
    _flagObject->setActive(true);
    _flagObject->setPosition(_nodes.back()->position());
    _flagObject->setLocalScale(0);
    _flagSequence = spinToScale(*_flagObject, 1, Ease::Linear);
}

void CrazyTarget::OnFinished() {
    AudioPlayer::PlaySFX(AudioFX::CrazyTargetFinish);
    _progressObject->setActive(false);
    StopTrail();
    DropMoney();
    DropFlag();
    _targetSequence.completeAndKill();
    _targetSequence = spinToScale(*_targetObject, 0, Ease::InBack);
}

void CrazyTarget::DropMoney() {
    // Exactly 1000 already takes the high template.
    dropMoneyAhead(_currentMoney < highMoney ? _lowMoneyTemplate : _highMoneyTemplate, *_targetObject, _currentMoney);
}

void CrazyTarget::DropFlag() {
    // A flag that is still growing is brought to full size first, as this tween replaces the
    // sequence that would have finished it.
    _flagSequence.completeAndKill();
    _flagSequence = tweenLocalRotate(*_flagObject, Vec3(-89, 0, 0), 1, RotateMode::LocalAxisAdd).ease(Ease::OutBounce);
}

} // namespace ys
