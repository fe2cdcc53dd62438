/*
 * Takes hits off a board's value, marks them with holes and pays in stacks of money until the
 * board falls. Bullets and outside shots have their own rules for dropping money but share
 * takeHit(), which lowers the value and calls Kill() at zero. _init gates bullets alone, while
 * _isFinished, set by Kill(), shuts out both kinds of hit and stops the updates. Dropped stacks
 * stay listed in _moneyStacks for later collection.
 */
#include "track/machines/target_board.h"

#include "engine/canvas/sprite_renderer.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "run/bullets/bullet.h"
#include "run/ultimates/ultimate_manager.h"
#include "track/pickups/money_drops.h"

#include <limits>

namespace ys {

REGISTER(TargetBoardHole);
REGISTER(TargetBoard);

void TargetBoardHoleData::fields(Fields& f) {
    f("point", point)("radius", radius);
}

void TargetBoardHole::fields(Fields& f) {
    f("_spriteRenderer", _spriteRenderer)("_holeSprites", _holeSprites);
}

void TargetBoardHole::SetRandomSprite() {
    _spriteRenderer->setSprite(Random::pick(_holeSprites));
}

void BoardHoles::fields(Fields& f) {
    f("_holeDatas", _holeDatas)("_holeTemplate", _holeTemplate)("_holeCreateOffset", _holeCreateOffset);
}

void BoardHoles::PutHole(SceneObject& board) const {
    const TargetBoardHoleData& area = Random::pick(_holeDatas);
    const auto hole = instantiate(_holeTemplate, &board);
    // The sphere point is flattened to x and y, so the scatter stays in the board's plane and
    // within the radius.
    const Vec3 scatter(Vec2(Random::insideUnitSphere()) * area.radius, 0);
    hole->object().setLocalPosition(_holeCreateOffset + area.point + scatter);
    hole->object().setLocalRotation(board.localRotation());
    hole->SetRandomSprite();
}

// The distance is drawn between the radii without regard to area, so points lie denser towards the
// inner one.
Vec3 TargetBoard::GetRandomPositionByRadius(float inner, float outer) {
    const float angle = Random::range(0.f, 2 * pi);
    return Vec3(std::cos(angle), std::sin(angle), 0) * Random::range(inner, outer);
}

void TargetBoard::fields(Fields& f) {
    f("_meshTransform", _meshTransform)("_valueTextObject", _valueTextObject)("_moneyTemplate", _moneyTemplate);
    _holes.fields(f);
    f("_moneyDropFrequence", _moneyDropFrequence)("_unlimitedValue", _unlimitedValue)("_value", _value);
    f("_enableKillDistance", _enableKillDistance)("_killDistance", _killDistance)("_mobilityData", _mobilityData);
    f("_enablePunch", _enablePunch)("_punchDuration", _punchDuration)("_punchPower", _punchPower);
}

void TargetBoard::onStart() {
    _init = true;
    // At this size a float loses small subtractions altogether, so ordinary hits do not bring an
    // unlimited board any nearer to zero.
    _currentValue = _unlimitedValue ? std::numeric_limits<float>::max() : _value;
    _valueTextObject->setText(toText(_value));
    _valueTextObject->object().setActive(!_unlimitedValue);
    _mobilityData.Initialize(*this);
}

void TargetBoard::onUpdate() {
    if (_isFinished || !_mobilityData.PlayerTransform) return;
    _mobilityData.Update();
    const float ahead = object().position().z - _mobilityData.PlayerTransform->position().z;
    if (_enableKillDistance && ahead < _killDistance) Kill();
    if (!_enableKillDistance && ahead < -2) _init = false;
}

void TargetBoard::onTriggerEnter(Collider& other) {
    const auto bullet = bulletOf(other);
    if (!bullet || !_init || _isFinished || _mobilityData.isCarried()) return;
    bullet->onHit();
    if (_currentValue <= 0) return;
    AudioPlayer::PlaySFX(AudioFX::TargetBoard);
    takeHit(UltimateManager::globalPowerFactor);
    // takeHit() has already counted this hit, so a frequency of 5 pays on hits 5, 10 and so on,
    // even when that hit fells the board.
    if (_moneyDropFrequence != 0 && _currentMoneyDrop % _moneyDropFrequence == 0) dropMoney();
}

void TargetBoard::onShootItem(float value, AttackType) {
    constexpr int mostUnlimitedStacks = 10;
    if (_isFinished) return;
    if (_moneyDropFrequence != 0) {
        // Counted before takeHit() lowers the value. A limited board pays for what it has left, 20
        // at a frequency of 5 giving 4 stacks; an unlimited one pays by the shot, where 200 would
        // give 40 but is held to 10.
        const int stacks = toInt((_unlimitedValue ? value : _currentValue) / float(_moneyDropFrequence));
        for (int left = _unlimitedValue ? std::min(stacks, mostUnlimitedStacks) : stacks; left > 0; --left) dropMoney();
    }
    takeHit(value);
}

void TargetBoard::takeHit(float value) {
    _currentValue = std::max(_currentValue - value, 0.f);
    ++_currentMoneyDrop;
    _valueTextObject->setText(toText(_currentValue));
    if (_currentValue <= 0) {
        getComponent<Collider>()->setEnabled(false);
        return Kill();
    }
    _mobilityData.OnHit();
    // The mesh has to be back at rest first: PutHole() copies its rotation, and a new punch would
    // otherwise start from a tilted board.
    _punchTweener.rewindAndKill();
    _holes.PutHole(*_meshTransform);
    if (_enablePunch) _punchTweener = punchRotation(*_meshTransform, Axis::right * _punchPower, _punchDuration);
}

void TargetBoard::dropMoney() {
    const Vec3 here = object().position();
    const auto money = liftMoney(_moneyTemplate, here + Random::insideUnitSphere());
    const float ahead = float(Random::range(1, 5));
    const float aside = float(Random::range(1, 4));
    money->fallDown(here + Axis::forward * ahead + towardsMiddle(here) * aside);
    _moneyStacks.push_back(money);
}

void TargetBoard::Kill() {
    _isFinished = true;
    _punchTweener.kill();
    tweenLocalRotate(*_meshTransform, Vec3(87.5f, 0, 0), 0.3f).ease(Ease::OutBounce);
}

} // namespace ys
