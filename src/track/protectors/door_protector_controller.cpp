/*
 * Turns shots and bullet contacts into whole damage points, takes them from the health and picks
 * the reaction: onDamaged while some is left, onBroken at none. On the breaking hit, loseHealth
 * has already run destroyed(), and so told the listeners, before onBroken is called.
 */
#include "track/protectors/door_protector_controller.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "framework/events/tags.h"
#include "run/ultimates/ultimate_manager.h"

namespace ys {

REGISTER(ProtectorPreview);

void DoorProtectorController::onShootItem(float value, AttackType /*attackType*/) {
    onGetHit(toInt(value));
}

void DoorProtectorController::onTriggerEnter(Collider& other) {
    if (other.hasTag(Tags::Weapon)) onRunnerContact();
    if (!other.hasTag(Tags::Bullet)) return;
    // Read before the bullet is consumed, as its object may not be usable afterwards.
    const Vec3 hitPosition = other.object().position();
    consumeBullet(other);
    onGetHit(toInt(UltimateManager::globalPowerFactor));
    onGetHitPosition(hitPosition);
}

void DoorProtectorController::onGetHit(int firePower) {
    durabilityProgress(loseHealth(firePower), float(firePower));
}

void DoorProtectorController::durabilityProgress(float percent, float firePower) {
    showDurability(percent);
    // A power of 0.9 is cut to 0 damage, so at full health the share stays 1 and no reaction
    // follows.
    if (_isDestroyed || percent >= 1) return;
    _isDestroyed = percent <= 0;
    if (_isDestroyed)
        onBroken();
    else
        onDamaged(percent, firePower);
}

void DoorProtectorController::leaveDoor() {
    object().setParent(nullptr);
}

void ProtectorPreview::fields(Fields& f) {
    f("_shootInterval", _shootInterval)("_isPreview", _isPreview);
}

void ProtectorPreview::onAwake() {
    _protector = getComponent<DoorProtectorController>();
}

} // namespace ys
