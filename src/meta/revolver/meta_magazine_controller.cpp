/*
 * Shows the saved magazine as a revolver cylinder and animates its poses, loading, spinning and
 * shooting. Each model shares its record with _metaSo through Data, and the record's id serves
 * both as the index of the slot and as the measure of how far the cylinder turns to it. Models
 * enter _createdBullets in onStart or through AddBullet and leave it through RemoveBullet; the
 * Play methods only animate and leave the list alone. Poses and spins turn the same transform, so
 * they must not run at once.
 */
#include "meta/revolver/meta_magazine_controller.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/haptics/haptic_manager.h"
#include "meta/revolver/magazine_lock_chain.h"
#include "progress/settlement/meta_so.h"

namespace ys {

REGISTER(MetaMagazineController);

// A float division, so that slots which do not divide 360 evenly still close the circle. Six slots
// would take 60 degrees each.
constexpr float degreesPerSlot = 360.f / MetaSO::magazineSlots;

void MetaMagazineController::StateTransformData::fields(Fields& f) {
    f("state", state)("transformData", transformData);
}

void MetaMagazineController::fields(Fields& f) {
    f("_metaSo", _metaSo)("_bulletPrefab", _bulletPrefab)("_lockChainPrefab", _lockChainPrefab);
    f("_magazineRenderTextureTransform", _magazineRenderTextureTransform)("_magazineTransform", _magazineTransform);
    f("_createNodeTransform", _createNodeTransform)("_selectionTransform", _selectionTransform);
    f("_magazineSlots", _magazineSlots)("_selectionOffset", _selectionOffset)("_lockChainOffset", _lockChainOffset);
    f("_shootBulletOffset", _shootBulletOffset)("_shootBulletDistance", _shootBulletDistance);
    f("_transformDatas", _transformDatas)("_shootAnimationCurve", _shootAnimationCurve);
}

void MetaMagazineController::onStart() {
    using enum MetaMagazineBulletType;
    SetStateImmediately(MetaMagazineControllerState::None);
    for (const auto& record : _metaSo->magazineSaveDatas) {
        const auto slot = GetSlotById(record->id);
        const bool isBeingReplaced = record->oldType != None;
        // A record under replacement still shows its old bullet, even when it is not loaded:
        // oldType Normal with type Rocket gives a normal model. Records that are neither loaded
        // nor being replaced get no model, nor do ids without a slot.
        if (!slot || !(record->isLoaded || isBeingReplaced)) continue;
        _createdBullets.push_back(CreateBullet(isBeingReplaced ? record->oldType : record->type, *slot));
        _createdBullets.back()->Data = record;
    }
}

void MetaMagazineController::onLateUpdate() {
    // Done in late update, so that the marker takes the position the cylinder has after the
    // frame's updates.
    _selectionTransform->setPosition(_magazineTransform->toWorld(_selectionOffset));
}

void MetaMagazineController::setState(MetaMagazineControllerState state) {
    using enum MetaMagazineControllerState;
    // The sound belongs to the step from Reloading to None alone; exchange stores the new state
    // while giving back the old one for the test.
    if (std::exchange(_state, state) == Reloading && state == None) AudioPlayer::PlaySFX(AudioFX::HandMachine);
    toggleSelection(state == Battle);
}

Tween MetaMagazineController::SetState(MetaMagazineControllerState state, float duration) {
    setState(state);
    const auto* pose = findBy(_transformDatas, &StateTransformData::state, state);
    // The state and the marker have changed by now even if no pose is listed. In that case a pose
    // tween already under way carries on.
    if (!pose) return {};
    _poseTween.kill();
    return _poseTween =
               TransformTweenHelper::TweenToLocalTransformData(*_magazineTransform, pose->transformData, duration);
}

void MetaMagazineController::toggleSelection(bool show) {
    // A repeated request ends here, so it does not restart the marker's animation.
    if (std::exchange(_isSelectionShown, show) == show) return;
    // Dropping the earlier tween also drops its onComplete, which would otherwise switch the
    // marker by the outdated value of show.
    killTweens(_selectionTransform);
    _selectionTransform->setActive(true);
    tweenScale(*_selectionTransform, show ? 1.f : 0.f, 0.15f)
        .ease(show ? Ease::OutBack : Ease::InBack)
        .onComplete([marker = _selectionTransform, show] { marker->setActive(show); });
}

// Counts the saved records, not the models, so records that are not loaded are included.
int MetaMagazineController::BulletCount() const {
    return int(_metaSo->magazineSaveDatas.size());
}

Handle<MetaMagazineBullet> MetaMagazineController::CreateBullet(MetaMagazineBulletType type,
                                                                SceneObject& parent) const {
    const auto bullet = instantiate(_bulletPrefab, &parent);
    bullet->object().setLocalPosition({});
    bullet->setBulletType(type);
    return bullet;
}

Handle<MetaMagazineBullet> MetaMagazineController::AddBullet(std::shared_ptr<MagazineSaveData> record) {
    // A new bullet starts at the create node and not in its slot; PlayLoadAnimation takes it
    // there.
    const auto bullet = _createdBullets.emplace_back(CreateBullet(record->type, *_createNodeTransform));
    // Every bullet in the list needs its record, since GetBullet and GetRandomBullet read Data
    // without a check.
    bullet->Data = std::move(record);
    return bullet;
}

void MetaMagazineController::grantLoadedBullets(int count) {
    std::shared_ptr<MagazineSaveData> record;
    // Ends early when the magazine accepts no more, so fewer than count may be granted.
    for (int i = 0; i < count && _metaSo->AddBullet(MetaMagazineBulletType::Normal, &record); ++i) {
        record->isLoaded = true;
        // With no duration and complete(), the bullet is in its slot before the next one is added,
        // with no frame in between.
        PlayLoadAnimation(*AddBullet(record), record->id, 0).complete();
    }
}

Handle<MetaMagazineBullet> MetaMagazineController::GetBullet(int slotId) const {
    // The order of the list is that of creation, not of the slots, hence the search by id.
    const auto found = std::ranges::find(_createdBullets, slotId, [](const auto& bullet) { return bullet->Data->id; });
    return found == _createdBullets.end() ? nullptr : *found;
}

Handle<MetaMagazineBullet> MetaMagazineController::GetRandomBullet() const {
    // The filter works on a copy: bullets whose record has type None cannot be picked but stay in
    // the list.
    auto live = _createdBullets;
    std::erase_if(live, [](const auto& bullet) { return bullet->Data->type == MetaMagazineBulletType::None; });
    return live.empty() ? nullptr : Random::pick(live);
}

Handle<SceneObject> MetaMagazineController::GetSlotById(int id) const {
    return id >= 0 && id < int(_magazineSlots.size()) ? _magazineSlots[id] : nullptr;
}

void MetaMagazineController::RemoveBullet(MetaMagazineBullet& bullet) {
    // Leaves the list first, so that no lookup meets a destroyed bullet. The saved record is not
    // touched.
    std::erase_if(_createdBullets, [&](const auto& shown) { return shown.get() == &bullet; });
    bullet.object().destroy();
}

Tween MetaMagazineController::PlayCreateAnimation(MetaMagazineBullet& bullet, float duration, float delay) {
    SceneObject& model = bullet.object();
    // Beyond360 makes the model really go round; as a mere orientation, 360 degrees would equal 0
    // and nothing would turn.
    return sequence(bullet)
        .insert(delay, tweenScale(model, 1, duration).from(Vec3(0)).ease(Ease::Linear))
        .insert(delay, tweenLocalRotate(model, {0, 360, 0}, duration, RotateMode::Beyond360));
}

Tween MetaMagazineController::PlayLoadAnimation(MetaMagazineBullet& bullet, int slotId, float duration, float delay) {
    const auto slot = GetSlotById(slotId);
    if (!slot) return {};
    SceneObject& model = bullet.object();
    // The parent changes before the tweens are made, because their local targets are meant
    // relative to the slot.
    model.setParent(slot);
    // With duration 1 and delay 0.2 the bullet lines up half a unit below the slot from 0.2 to
    // 0.7, the click sounds at 0.7, and it slides in until 1.2.
    const float half = duration / 2;
    return sequence(bullet)
        .insert(delay, tweenLocalRotate(model, Vec3(0), half))
        .insert(delay, tweenLocalMove(model, {0, -0.5f, 0}, half))
        .insert(delay, tweenScale(model, 1, half)) // the cylinder's size differs from pose to pose
        .appendCallback([] {
            AudioPlayer::PlaySFX(AudioFX::WeaponLoadingBullet);
            HapticManager::Feedback(HapticFeedbackType::FeedbackSelection);
        })
        .append(tweenLocalMove(model, {}, half));
}

Tween MetaMagazineController::PlayUnloadAnimation(MetaMagazineBullet& bullet, float duration, float delay) {
    // Rises in the first half and shrinks away in the second. The bullet still exists afterwards,
    // until RemoveBullet is called.
    return sequence(bullet)
        .insert(delay, tweenLocalMove(bullet.object(), {0, 0.25f, 0}, duration / 2))
        .append(tweenScale(bullet.object(), 0, duration / 2).ease(Ease::Linear));
}

/// Clockwise, the way that brings the slots to the top in their order.
Tween MetaMagazineController::turnBy(float degrees, float duration, float delay) {
    // The angle is added to where the cylinder stands, so successive turns add up and 360 degrees
    // is a whole turn instead of none.
    return tweenLocalRotate(*_magazineTransform, {0, 0, -degrees}, duration, RotateMode::LocalAxisAdd)
        .ease(Ease::OutCubic)
        .delay(delay);
}

Tween MetaMagazineController::PlayRotateMagazine(float duration, float delay) {
    return turnBy(degreesPerSlot, duration, delay);
}

Tween MetaMagazineController::PlayFullyRotateMagazine(float duration, float delay) {
    // The sound starts at once, even if the turn is delayed.
    AudioPlayer::PlaySFX(AudioFX::RevolverFullSpin);
    return turnBy(360, duration, delay);
}

Tween MetaMagazineController::PlayPunchBackMagazine(float duration, float delay) {
    return punchPosition(*_magazineTransform, Axis::forward, duration).delay(delay);
}

Routine MetaMagazineController::SelectBullet(Handle<MetaMagazineBullet> bullet) {
    if (_lockChain) co_await _lockChain->WaitForUnlock();
    _poseTween.complete(); // it would turn the cylinder too
    // The extra 1080 degrees are three whole turns, so that even slot 0 gets a spin. With 60
    // degrees per slot, slot 2 gives 120 + 1080 = 1200, and the cylinder comes to rest at -120
    // degrees.
    const float to = float(bullet->Data->id) * degreesPerSlot + 1080;
    // Clicks once at least a slot's width has passed since the last click, however many slots a
    // frame skips. With 60 degrees per slot, readings of 50, 130 and 185 click only at 130, as 185
    // - 130 is 55.
    const auto click = [lastClick = 0.f](float turned) mutable {
        if (turned - lastClick < degreesPerSlot) return;
        lastClick = turned;
        AudioPlayer::PlaySFX(AudioFX::MagazineSpin);
        HapticManager::Feedback(HapticFeedbackType::FeedbackLight);
    };
    // Runs beside the spin to count the degrees turned, which the cylinder's own angle would not
    // show beyond a full turn. Its range, duration and ease must match those of the spin, or the
    // clicks drift from what is seen.
    tweenValue(this, 0.f, to, 2, click).ease(Ease::OutCubic);
    const Tween spin =
        tweenLocalRotate(*_magazineTransform, {0, 0, -to}, 2, RotateMode::Beyond360).ease(Ease::OutCubic);
    co_await spin;
}

Tween MetaMagazineController::PlayShootBullet(MetaMagazineBullet& bullet, Vec3 targetPosition, float duration,
                                              float delay) {
    using enum MetaMagazineBulletType;
    SceneObject& model = bullet.object();
    const Vec2 muzzle(_magazineRenderTextureTransform->object().position());
    // The flight starts where the magazine's picture lies on screen, pushed _shootBulletDistance
    // away from the camera and then shifted by the offset.
    model.setPosition(Camera::main()->screenToWorldPoint({muzzle, _shootBulletDistance}) + _shootBulletOffset);
    model.lookAt(targetPosition);
    // lookAt aims the +z axis, but the nose is +y; a quarter turn about x brings the nose onto the
    // line of flight.
    model.rotate({90, 0, 0});
    // All types end the flight at scale 1. Normal bullets and rockets start larger and shrink on
    // the way; others keep their size.
    model.setLocalScale(bullet.BulletType() == Normal ? 1.75f : bullet.BulletType() == Rocket ? 2.5f : 1.f);
    bullet.ToggleTrail(true);

    // Each axis follows its own curve, which bends the path; three equal curves would give a
    // straight line. The target is fixed at the call, so a target that moves later is not
    // followed.
    const auto& [x, y, z] = _shootAnimationCurve;
    return sequence(bullet)
        .insert(delay, tweenMoveX(model, targetPosition.x, duration).ease(x))
        .insert(delay, tweenMoveY(model, targetPosition.y, duration).ease(y))
        .insert(delay, tweenMoveZ(model, targetPosition.z, duration).ease(z))
        .insert(delay, tweenRotate(model, model.rotation() * euler({30, 0, 0}), duration).ease(y)) // the nose drops
        .insert(delay, tweenScale(model, 1, duration).ease(y));
}

void MetaMagazineController::ToggleLock(bool locked) {
    if (!locked) {
        if (_lockChain) _lockChain->Unlock();
        return;
    }
    // The old chain may still be hanging, or falling after an unlock; either way it goes now, so
    // that two never overlap.
    if (_lockChain) _lockChain->object().destroy();
    // As a child of the marker, the chain moves, scales and hides with it.
    _lockChain = instantiate(_lockChainPrefab, _selectionTransform);
    _lockChain->object().setLocalPosition(_lockChainOffset);
    _lockChain->Show();
}

Routine MetaMagazineController::WaitForLockChain() {
    if (_lockChain) co_await _lockChain->WaitForUnlock();
    // Reached without a chain too, so the caller is held until the end of a frame in either case.
    co_await endOfFrame();
}

} // namespace ys
