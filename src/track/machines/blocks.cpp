/*
 * Runs the numbered blocks that bullets wear down, and frees the item behind a block once it
 * falls. A bullet lowers the value through setValue, which leads to OnValueChange for the sinking,
 * smoke and label, and to OnFinished at zero or below. guard() passes the block's state to the
 * item on waking, on a change of item and on falling. The subclasses differ in where that item
 * comes from: a content field, or a magazine reported by its holder.
 */
#include "track/machines/blocks.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "run/bullets/bullet.h"
#include "run/ultimates/ultimate_manager.h"
#include "track/magazines/magazine_holder.h"
#include "track/props/object_creator.h"

namespace ys {

REGISTER(Wall);
REGISTER(BlockObject);
REGISTER(BlockClock);
REGISTER(BlockDoor);
REGISTER(BlockSpreadShooting);
REGISTER(BlockMagazine);

void BlockObject::fields(Fields& f) {
    f("_root", _root)("_blockMesh", _blockMesh)("_textObject", _textObject)("_targetY", _targetY)("_value", _value);
    f("_particleScaleFactor", _particleScaleFactor);
}

void BlockObject::onAwake() {
    _initialY = _root->localPosition().y;
    _initialValue = _value;
    showValue();
    guard(_guarded);
}

void BlockObject::guard(Handle<IBlockItemObject> item) {
    _guarded = item;
    if (item) item->SetBlockActive(!_isFinished);
}

void BlockObject::showValue() {
    _textObject->setText(formatText("{0:0}", _value));
}

void BlockObject::onTriggerEnter(Collider& other) {
    if (_isFinished || _isPlayerTriggered) return;
    if (const auto bullet = bulletOf(other)) {
        bullet->onHit();
        AudioPlayer::PlaySFX(AudioFX::WallDoorHit);
        setValue(_value - UltimateManager::globalPowerFactor);
    } else if (other.hasTag(Tags::Weapon)) {
        _isPlayerTriggered = true;
        chargeYears(*this, 1);
    }
}

void BlockObject::OnValueChange(float oldValue, float newValue) {
    if (_isFinished || _isPlayerTriggered || std::abs(oldValue - newValue) < 0.1f) return;
    _tweener.kill();
    // With an initial value of 20, a starting height of 0 and a target of -2, a value of 15 gives
    // 0.75 and a height of -0.5.
    const float height = lerp(_targetY, _initialY, inverseLerp(0, _initialValue, _value));
    _tweener = tweenLocalMoveY(*_root, height, 0.15f).ease(Ease::Linear);
    // Smoke needs an exact multiple of a quarter of the initial value: from 20 it comes at 15, 10,
    // 5 and 0, while a step from 16 to 14 gives none.
    if (std::fmod(newValue, _initialValue * 0.25f) == 0) puffSmoke();
    showValue();
    if (_value <= 0) OnFinished();
}

void BlockObject::puffSmoke() const {
    const auto replaceLast = [](Handle<ParticleSystem> smoke) {
        // Being static, this handle is shared by all blocks, so a new puff removes the last one
        // even if another block made it.
        static Handle<ParticleSystem> lastSmoke;
        if (const auto previous = std::exchange(lastSmoke, smoke)) previous->object().destroy();
    };
    ObjectCreator::create_SmokeDust(object().position() + Axis::up * 0.5f, _particleScaleFactor, true, replaceLast);
}

void BlockObject::OnFinished() {
    // Set before guard() is called below, which passes on the negated flag and so frees the item.
    _isFinished = true;
    _textObject->object().setActive(false);
    getComponent<Collider>()->setEnabled(false);
    if (_blockMesh) _blockMesh->setActive(false);
    AudioPlayer::PlaySFX(AudioFX::WallDoorDestroy);
    guard(_guarded);
}

void BlockClock::fields(Fields& f) {
    BlockObject::fields(f);
    f("_clock", _guarded);
}

void BlockDoor::fields(Fields& f) {
    BlockObject::fields(f);
    f("_door", _guarded);
}

void BlockSpreadShooting::fields(Fields& f) {
    BlockObject::fields(f);
    f("_spreadShooting", _guarded);
}

void BlockMagazine::fields(Fields& f) {
    BlockObject::fields(f);
    f("_magazineHolder", _magazineHolder);
}

void BlockMagazine::onEnable() {
    _magazineHolder->onEvolveObjectCreated.add(this, &BlockMagazine::onMagazineCreated);
}

void BlockMagazine::onDisable() {
    if (_magazineHolder) _magazineHolder->onEvolveObjectCreated.removeAll(this);
}

void BlockMagazine::onMagazineCreated(BaseEvolvableObject& magazine) {
    // A magazine made after the block has fallen is freed at once, as guard() passes on the
    // current state.
    guard(magazine.getComponent<IBlockItemObject>());
}

} // namespace ys
