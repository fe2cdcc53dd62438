/*
 * Prepares the children of a cut model as still bodies, then releases them with an explosion and
 * shrinks them away. Preparation fills the list of bodies that the explosion without arguments
 * throws. Throwing hands each piece to physics and to one common sequence, whose end destroys the
 * whole object.
 */
#include "track/effects/fractured_object.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layer.h"
#include "engine/tween/transform_tweens.h"

namespace ys {

REGISTER(FracturedObject);

void FracturedObject::FractureExplosionData::fields(Fields& f) {
    f("enableRandomTorque", enableRandomTorque)("forceMin", forceMin)("forceMax", forceMax)("radius", radius);
    f("upwards", upwards)("destroyTime", destroyTime)("ease", ease);
}

void FracturedObject::fields(Fields& f) {
    f("_autoAddRigidbody", _autoAddRigidbody)("_autoAddMeshCollider", _autoAddMeshCollider)("_explosionData",
                                                                                            _explosionData);
}

void FracturedObject::Initialize() {
    // The settings are checked first, so a call with nothing to add does not use up the one
    // preparation. A second pass would list every body twice and add more colliders.
    if (!(_autoAddRigidbody || _autoAddMeshCollider) || std::exchange(_isInitialized, true)) return;
    for (const auto& piece : object().children()) {
        piece->setLayer(layerNamed("Debris"));
        if (_autoAddRigidbody) _rigidbodies.emplace_back(piece->getOrAddComponent<RigidBody>())->setKinematic(true);
        if (_autoAddMeshCollider) piece->addComponent<MeshCollider>();
    }
}

void FracturedObject::setMaterial(const MaterialRef& material) {
    for (const auto& renderer : getComponentsInChildren<MeshRenderer>(Search::All)) renderer->setAllMaterials(material);
}

void FracturedObject::Explode(RigidBody& rb, float explosionForce, Vec3 explosionPosition, float explosionRadius,
                              float upwardsModifier, ForceMode mode) {
    // A kinematic body ignores forces, so it has to be released before the push.
    rb.setKinematic(false);
    rb.addExplosionForce(explosionForce, explosionPosition, explosionRadius, upwardsModifier, mode);
}

void FracturedObject::throwPieces(const std::vector<Handle<RigidBody>>& pieces) {
    const FractureExplosionData& data = _explosionData;
    // Detached first, so that the pieces neither follow the former parent nor go with it.
    object().setParent(nullptr);
    const Sequence shrinking = sequence(this).onComplete([this] { object().destroy(); });
    // Drawn once, so that all pieces of a blast share one strength.
    const float force = Random::range(data.forceMin, data.forceMax);
    for (const auto& piece : pieces) {
        if (!piece) continue;
        Explode(*piece, force, object().position(), data.radius, data.upwards, ForceMode::VelocityChange);
        if (data.enableRandomTorque) piece->addTorque(Vec3{Random::value(), Random::value(), Random::value()} * 360.f);
        // Every shrink is inserted at time 0, so they run side by side and the sequence lasts one
        // destroyTime, however many pieces there are.
        shrinking.insert(0, tweenScale(piece->object(), 0.f, data.destroyTime).ease(data.ease));
    }
}

} // namespace ys
