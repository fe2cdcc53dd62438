/*
 * Turns collider contacts into either a filtered signal for subscribers, such as a prop with a
 * custom trigger, or the plain removal of bullets.
 */
#include "track/props/triggers.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "track/props/hits.h"

namespace ys {

REGISTER(TriggerCollider);
REGISTER(BulletHitArea);

void TriggerCollider::fields(Fields& f) {
    f("_triggerLayers", _triggerLayers);
}

Handle<Collider> TriggerCollider::collider() const {
    return getComponent<Collider>();
}

void TriggerCollider::onTriggerEnter(Collider& other) {
    if (IsInLayerMask(other.layer(), _triggerLayers)) onTriggered(other);
}

void BulletHitArea::onTriggerEnter(Collider& other) {
    // The hit power is dropped, so the area stops shots without taking damage.
    consumeBullet(other);
}

} // namespace ys
