/*
 * Plants and removes the flags on a settlement. FlagController counts how many of each kind it has
 * handed out and passes the next one's Show animation to the caller. PlayerFlag uses its object's
 * active state to tell whether it is planted, and keeps its current animation in _sequence so that
 * a new one can replace it.
 */
#include "meta/attacks/flag_controller.h"

#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"
#include "framework/audio/audio_player.h"
#include "meta/widgets/transform_tween_helper.h"
#include "ui/juice/juice_box.h"

namespace ys {

REGISTER(PlayerFlag);
REGISTER(FlagController);

constexpr Vec3 liftedPosition{0, 0.75f, 0};

void PlayerFlag::fields(Fields& f) {
    f("_meshTransform", _meshTransform)("_avatarRenderer", _avatarRenderer)("_type", _type);
    f("_initialYScale", _initialYScale)("_targetYScale", _targetYScale)("_springForce", _springForce);
    f("_damping", _damping);
}

Sprite PlayerFlag::Avatar() const {
    return _avatarRenderer->material()->texture;
}

void PlayerFlag::setAvatar(Sprite avatar) {
    _avatarRenderer->material()->texture = avatar;
}

// A flag still being hidden counts as active until that animation completes, so Show gives none
// during that time.
Tween PlayerFlag::Show(float duration) {
    if (object().activeSelf()) return {};
    AudioPlayer::PlaySFX(AudioFX::Whoosh);
    _sequence.kill();
    // Hide leaves the mesh tipped by 90 degrees, so it is set upright before it drops in.
    _meshTransform->setLocalRotation({});
    const Vec3 scale = object().localScale();
    object().setLocalScale({scale.x, _initialYScale, scale.z});
    object().setActive(true);
    // The wobble starts once the flag has landed, and the closing interval keeps the returned
    // tween running for another 0.33 seconds.
    return _sequence =
               sequence(this)
                   .append(tweenLocalMove(*_meshTransform, {}, duration).from(liftedPosition).ease(Ease::InBack))
                   .join(tweenScale(object(), 1, duration).ease(Ease::InBack))
                   .appendCallback([this] { playWobbleYEffect(); })
                   .appendInterval(0.33f);
}

// Calling this during Show cuts that animation short. The object is deactivated only on
// completion, because its active state marks it as planted.
Tween PlayerFlag::Hide(float duration) {
    if (!object().activeSelf()) return {};
    _sequence.kill();
    return _sequence = sequence(this)
                           .append(tweenLocalMove(*_meshTransform, liftedPosition, duration).from(Vec3(0)))
                           .join(tweenLocalRotate(*_meshTransform, {0, 0, 90}, duration).ease(Ease::InCubic))
                           .join(tweenScale(object(), 0, 0.75f * duration).from(Vec3(1)).ease(Ease::InCubic))
                           .onComplete([this] { object().setActive(false); });
}

void PlayerFlag::playWobbleYEffect() {
    JuiceBox::WobbleY(*this, _targetYScale, _springForce, _damping);
}

void PlayerFlag::playPunchScaleEffect() {
    // Rewinding undoes an unfinished squash, so that repeated calls do not build on a distorted
    // scale.
    _testSeq.rewindAndKill();
    _testSeq = TransformTweenHelper::squashAndStretch(object(), 0.5f, 1.f, {.randomness = 0});
}

void FlagController::fields(Fields& f) {
    f("_playerFlags", _playerFlags);
}

void FlagController::Initialize() {
    // Clearing the counts makes every flag available again; hiding flags alone does not.
    _indices.clear();
    HideFlagsImmediately();
}

void FlagController::HideFlagsImmediately() {
    for (const auto& flag : _playerFlags) flag->object().setActive(false);
}

void FlagController::HideFlags(float duration) {
    for (const auto& flag : _playerFlags) flag->Hide(duration);
}

Tween FlagController::ShowFlag(PlayerFlagType flagType, float duration, Handle<PlayerFlag>* playerFlag) {
    auto ofKind = _playerFlags;
    std::erase_if(ofKind, [flagType](const auto& flag) { return flag->Type() != flagType; });
    // A kind not asked for before starts at 0. The reference lets the increment below reach the
    // map.
    int& used = _indices[flagType];
    // With flags Loot, Failed, Loot, the second request for Loot finds a count of 1 and takes the
    // third flag.
    const Handle<PlayerFlag> flag = used < int(ofKind.size()) ? ofKind[used++] : nullptr;
    // Written even when no flag is left, so the caller's handle is then empty and not stale.
    if (playerFlag) *playerFlag = flag;
    return flag ? flag->Show(duration) : Tween();
}

} // namespace ys
