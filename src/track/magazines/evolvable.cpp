/*
 * Fills an evolvable object up to its capacity; bullets and outside shots both add through
 * onGetValue(), after bindData() has set the starting value.
 */
#include "track/magazines/evolvable.h"

#include "engine/physics/collider.h"
#include "run/bullets/bullet.h"
#include "run/player/track_events.h"
#include "run/ultimates/ultimate_manager.h"

namespace ys {

void BaseEvolvableObject::bindData(const MobilityData& mobility, int startValue,
                                   const MagazineProtection& protectorData) {
    mobilityData = mobility;
    currentValue = startValue;
    // Runs after the two assignments, so onInit() can already read the mobility and the value.
    onInit();
    updateProtectorData(protectorData);
    updateTheValue(currentValue);
}

void BaseEvolvableObject::bindData(const MobilityData& mobility, float startFillRate,
                                   const MagazineProtection& protectorData) {
    bindData(mobility, roundToInt(float(capacity()) * startFillRate), protectorData);
}

void BaseEvolvableObject::onGetValue(Handle<Bullet>, int hitValue) {
    // Adds no more than the room left: at 28 of 30, a hit of 5 adds 2.
    currentValue += std::min(hitValue, capacity() - currentValue);
    if (!isFullCapacity()) updateTheValue(currentValue);
}

void BaseEvolvableObject::onShootItem(float value, AttackType) {
    onGetValue(nullptr, toInt(value));
}

void BaseEvolvableObject::onTriggerEnter(Collider& other) {
    if (const auto bullet = bulletOf(other); bullet && isActive()) {
        // Called before onHit(), while the bullet is still unspent. The amount added below is the
        // global factor, not what onHit() returns.
        onBulletArriving(*bullet);
        bullet->onHit();
        onGetValue(bullet, toInt(UltimateManager::globalPowerFactor));
    } else if (hasHitPenalty() && isPenaltyActive && other.hasTag(Tags::Weapon)) {
        dispatchEvent(Events::ON_HIT_OBSTACLE, ObstacleInfo{1});
    }
}

} // namespace ys
