/*
 * Gives a rope end a random pose when it wakes and throws its pieces on request. Its material is
 * read from one renderer but set on all of them, so that the pieces match.
 */
#include "track/effects/rope_ragdoll.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace ys {

REGISTER(RopeRagdoll);

void RopeRagdoll::fields(Fields& f) {
    f("_renderer", _renderer)("_randomRotateTransforms", _randomRotateTransforms);
}

MaterialRef RopeRagdoll::material() const {
    return _renderer->sharedMaterial();
}

void RopeRagdoll::setMaterial(const MaterialRef& material) {
    for (const auto& renderer : getComponentsInChildren<MeshRenderer>()) renderer->setAllMaterials(material);
}

void RopeRagdoll::onAwake() {
    object().setEulerAngles(Vec3{Random::value(), Random::value(), Random::value()} * 360.f);
    for (const auto& piece : _randomRotateTransforms) piece->setLocalEulerAngles({0, 0, Random::range(-45.f, 45.f)});
}

void RopeRagdoll::ExplodeEffect(Vec3 position) {
    // Force and lift are drawn once per call, so the hinged pieces get the same blast; their
    // differences come from their distance and direction to its centre.
    const float force = Random::range(6.f, 12.f);
    const float upwards = Random::range(1.f, 3.f);
    for (const auto& body : getComponentsInChildren<RigidBody>())
        body->addExplosionForce(force, position, 6, upwards, ForceMode::VelocityChange);
}

} // namespace ys
