/*
 * Knocks loose pieces off a barrier as it takes damage and blows the rest apart when it breaks.
 * PiledProtector works out how much damage one piece stands for and offers the steps, which the
 * wood and brick kinds put together in onDamaged. hasItems must be asked before drawItem, which
 * takes a piece off _items for good. blowApart finds the pieces by their parent, not by that list,
 * so it also reaches those that were drawn but never knocked off.
 */
#include "track/protectors/piled_protectors.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/crash/crash_report_proxy.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "platform/log.h"

namespace ys {

REGISTER(WoodProtector);
REGISTER(BrickProtector);

void PiledProtector::fields(Fields& f) {
    DoorProtectorController::fields(f);
    f("_items", _items)("_itemsParent", _itemsParent)("_explosionPoint", _explosionPoint)("_forceStrength",
                                                                                          _forceStrength);
    f("_explosionForce", _explosionForce)("_explosionRadius", _explosionRadius);
    f("_totalDestroyableItemRatio", _totalDestroyableItemRatio)("_hitParticle", _hitParticle);
    f("_hitDestroyDirtParticle", _hitDestroyDirtParticle)("_dirtVFX", _dirtVFX);
}

void PiledProtector::onAwake() {
    const int destroyableItemCount = roundToInt(_totalDestroyableItemRatio * float(_itemsParent->childCount()));
    // The extra share is for the hit that breaks the barrier, and it avoids a division by zero
    // when no piece is to go. Wood with 8 health, 12 pieces and a ratio of 0.5 gives 8 / 7, about
    // 1.14.
    _requiredDamageThreshold = getHealth() / float(destroyableItemCount + 1);
}

bool PiledProtector::hasItems(std::string_view reporter) const {
    if (_items.empty()) Log::info("[{}::removeRandomItem] item count is zero! Will return..", reporter);
    return !_items.empty();
}

Handle<RigidBody> PiledProtector::drawItem(std::string_view reporter) {
    // Needs at least one piece in the list, as the index runs from 0 to size - 1.
    const auto place = _items.begin() + Random::range(0, int(_items.size()));
    const auto item = *place;
    _items.erase(place);
    if (item) return item;
    CrashReportProxy::LogException(fmt::format("[{}::removeRandomItem] item is null!", reporter));
    // With the list empty, hasItems turns later hits away, so a missing piece is reported only
    // once.
    _items.clear();
    return nullptr;
}

void PiledProtector::knockOff(RigidBody& item, Vec3 push, ForceMode mode, float torque) {
    item.setKinematic(false);
    item.addForce(push, mode);
    item.addTorque(Random::insideUnitSphere() * torque, ForceMode::VelocityChange);
    discardDebris(item.object(), 2);
}

void PiledProtector::raiseDirt(const RigidBody& item) {
    _dirtVFX->object().setPosition(item.position() - Axis::forward);
    _dirtVFX->play();
}

void PiledProtector::blowApart(ForceMode mode, AudioFX sound, float secondsLeft) {
    leaveDoor();
    for (const auto& item : _itemsParent->getComponentsInChildren<RigidBody>()) {
        // A piece that is no longer kinematic was given its removal by knockOff, so only those
        // still in place get one here. The test has to come before the state is cleared.
        if (item->isKinematic()) discardDebris(item->object(), secondsLeft);
        item->setKinematic(false);
        item->addExplosionForce(_explosionForce, _explosionPoint->position(), _explosionRadius, 1, mode);
        item->addTorque(Random::insideUnitSphere() * 6.f, ForceMode::VelocityChange);
    }
    AudioPlayer::PlaySFX(sound);
    HapticManager::Feedback(HapticFeedbackType::FeedbackError);
    _hitDestroyDirtParticle->play();
    object().destroy(secondsLeft);
}

void WoodProtector::fields(Fields& f) {
    PiledProtector::fields(f);
    f("_forceUpStrength", _forceUpStrength)("_torqueStrength", _torqueStrength);
}

float WoodProtector::getHealth() const {
    return float(RemoteService::getInt(RemoteKeys::protected_door_health_wood_integer, 8));
}

void WoodProtector::onDamaged(float /*percent*/, float firePower) {
    _currentGivenDamage += firePower;
    if (!hasItems("WoodProtector")) return;
    AudioPlayer::PlaySFX(AudioFX::WoodDoorHit);
    HapticManager::Feedback(HapticFeedbackType::FeedbackRigid);
    if (_currentGivenDamage < _requiredDamageThreshold) return;

    // The quotient is at least 1 here. At a threshold of 1.14, a first hit of 1 knocks nothing
    // off; after the second, 2 / 1.14 = 1.75 rounds to two planks. The sum restarts at 0 and the
    // remainder is dropped.
    int planks = roundToInt(std::exchange(_currentGivenDamage, 0.f) / _requiredDamageThreshold);
    for (; planks > 0 && !_items.empty(); --planks) {
        const auto plank = drawItem("WoodProtector");
        if (!plank) return;
        const float back = _forceStrength.random();
        const float up = _forceUpStrength.random();
        knockOff(*plank, {0, up, -back}, ForceMode::VelocityChange, _torqueStrength.random());
        raiseDirt(*plank);
    }
}

void WoodProtector::onBroken() {
    blowApart(ForceMode::VelocityChange, AudioFX::WoodDoorDestroy, 3);
}

void BrickProtector::fields(Fields& f) {
    PiledProtector::fields(f);
    f("_forceStrengthUp", _forceStrengthUp)("_torqueStrength", _torqueStrength);
}

float BrickProtector::getHealth() const {
    return float(RemoteService::getInt(RemoteKeys::protected_door_health_brick_integer, 16));
}

void BrickProtector::onDamaged(float /*percent*/, float firePower) {
    _currentGivenDamage += firePower;
    // Each hit uses up a brick of the list, even one that stays in the wall because the damage is
    // below the threshold.
    const auto brick = hasItems("WallProtector") ? drawItem("WallProtector") : nullptr;
    if (!brick) return;
    raiseDirt(*brick);
    AudioPlayer::PlaySFX(AudioFX::WallDoorHit);
    HapticManager::Feedback(HapticFeedbackType::FeedbackRigid);
    // The sum is not reset, so once it reaches the threshold each later hit knocks a brick off
    // while the list lasts.
    if (_currentGivenDamage < _requiredDamageThreshold) return;
    const float back = _forceStrength.random();
    knockOff(*brick, {0, _forceStrengthUp.random(), -back}, ForceMode::Impulse, _torqueStrength);
}

void BrickProtector::onBroken() {
    blowApart(ForceMode::Impulse, AudioFX::WallDoorDestroy, 2);
}

// Comes after onGetHit, so the particle also appears on the hit that breaks the wall.
void BrickProtector::onGetHitPosition(Vec3 hitPosition) {
    if (_hitParticle) instantiate(_hitParticle, hitPosition, Quat(), &object());
}

} // namespace ys
