/*
 * Turns bullet hits into lost health and passes the share that is left to the display and to the
 * concrete protector's onProgress.
 */
#include "track/magazines/magazine_protector_controller.h"

#include "engine/physics/collider.h"
#include "run/bullets/bullet.h"
#include "track/props/hits.h"

namespace ys {

void MagazineProtectorController::onStart() {
    ProtectorController::onStart();
    durabilityProgress(1);
}

void MagazineProtectorController::onTriggerEnter(Collider& other) {
    if (const auto bullet = bulletOf(other)) {
        bullet->onHit();
        onGetHit(*bullet, 1);
    } else if (other.hasTag(Tags::Weapon)) {
        onWeaponCollision();
    }
}

void MagazineProtectorController::onGetHit(const Bullet&, int firePower) {
    durabilityProgress(loseHealth(firePower));
}

void MagazineProtectorController::onCompleted() {
    if (_healthDisplay) _healthDisplay->setActive(false);
    destroyed();
}

void MagazineProtectorController::durabilityProgress(float percent) {
    showDurability(clamp01(percent));
    // Later reports still reach the display but not onProgress. Setting the flag before the call
    // makes the final report happen once, already detached from the magazine.
    if (_isDestroyed) return;
    _isDestroyed = percent <= 0;
    if (_isDestroyed) object().setParent(nullptr);
    onProgress(percent);
}

} // namespace ys
