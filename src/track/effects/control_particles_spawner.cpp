/*
 * Turns trigger and collision contacts into single particles of one shared system, which is moved
 * to the hit before it emits. Both kinds of contact go through the same time limit and tag check.
 */
#include "track/effects/control_particles_spawner.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"

namespace ys {

REGISTER(ControlParticlesSpawner);

void ControlParticlesSpawner::fields(Fields& f) {
    f("cps", cps)("bulletTag", bulletTag)("_threshold", _threshold);
}

void ControlParticlesSpawner::disableCollider() {
    getComponent<Collider>()->setEnabled(false);
}

void ControlParticlesSpawner::onTriggerEnter(Collider& other) {
    const Vec3 at = other.object().position();
    // The mark keeps the visitor's place on the ground but sits a quarter of the collider's height
    // above this object: at height 1 with bounds 4 high, that is 2.
    markHit(other, {at.x, object().position().y + getComponent<Collider>()->bounds().size().y * 0.25f, at.z});
}

void ControlParticlesSpawner::onCollisionEnter(const Collision& collision) {
    if (collision.collider) markHit(*collision.collider, collision.collider->object().position() + Axis::up * 1.3f);
}

void ControlParticlesSpawner::markHit(const Collider& other, Vec3 position) {
    if (Time::now() - _elapsedTime < _threshold) return;
    _elapsedTime = Time::now();
    if (!cps || !other.hasTag(bulletTag)) return;
    cps->object().setPosition(position);
    cps->emit(1);
}

} // namespace ys
