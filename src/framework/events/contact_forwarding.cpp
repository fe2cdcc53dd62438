/*
 * Turns physics contacts into bus events. TriggerArea sends under the names in its fields, to
 * everyone or up the hierarchy, while CollisionListener uses the shared constants and sends
 * upwards.
 */
#include "framework/events/contact_forwarding.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace ys {

REGISTER(TriggerArea);
REGISTER(CollisionListener);

void TriggerArea::fields(Fields& f) {
    f("_triggerCollider", _triggerCollider)("_useGlobalDispatch", _useGlobalDispatch);
    f("_triggerEnterEventName", _triggerEnterEventName)("_triggerExitEventName", _triggerExitEventName);
}

void TriggerArea::onStart() {
    // An unset field falls back to a collider on this component's own object; only when that is
    // missing too does the start fail.
    if (!_triggerCollider) _triggerCollider = getComponent<Collider>();
    if (!_triggerCollider) throw ContentError("[TriggerArea::Start] TriggerArea MUST have a collider!");
}

void TriggerArea::send(ContactEvent event, Collider& other) const {
    _useGlobalDispatch ? dispatchEvent(event, other) : propagateEvent(event, other);
}

void CollisionListener::onCollisionEnter(const Collision& collision) {
    // Listeners on this object come first, then each ancestor's, until a handler sets
    // stopPropagate.
    propagateEvent(Events::ON_COLLISION_ENTER, collision);
}

void CollisionListener::onCollisionExit(const Collision& collision) {
    propagateEvent(Events::ON_COLLISION_EXIT, collision);
}

void CollisionListener::onTriggerEnter(Collider& other) {
    propagateEvent(Events::ON_TRIGGER_ENTER, other);
}

void CollisionListener::onTriggerExit(Collider& other) {
    propagateEvent(Events::ON_TRIGGER_EXIT, other);
}

} // namespace ys
