#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/tween/ease.h"

#include <ranges>

namespace ys {

class MeshRenderer;

/// A model that is already cut into pieces, one child each, and can be blown apart. It goes once they have shrunk away.
class FracturedObject : public Component {
public:
    struct FractureExplosionData {
        void fields(Fields& f);

        bool enableRandomTorque = false;
        float forceMin = 0, forceMax = 0; // units a second
        float radius = 0;
        float upwards = 0;
        float destroyTime = 0; // seconds in which a piece shrinks away
        Ease ease = Ease::Linear;
    };

    void fields(Fields& f) override;
    /// Gives the pieces their bodies and colliders, once.
    void Initialize();
    const std::vector<Handle<RigidBody>>& FractureList() const { return _rigidbodies; }
    void setMaterial(const MaterialRef& material);

    void Explode() { throwPieces(_rigidbodies); }
    /// The pieces that still stand go with it.
    void ExplodeSingle(RigidBody& fractureRb) { throwPieces({fractureRb}); }
    static void Explode(RigidBody& rb, float explosionForce, Vec3 explosionPosition, float explosionRadius,
                        float upwardsModifier, ForceMode mode);
    /// A view of the pieces, each of which is pushed as it is read.
    auto Explode(float explosionForce, Vec3 explosionPosition, float explosionRadius, float upwardsModifier,
                 ForceMode mode) const {
        return std::views::transform(_rigidbodies, [=](Handle<RigidBody> piece) {
            Explode(*piece, explosionForce, explosionPosition, explosionRadius, upwardsModifier, mode);
            return piece;
        });
    }

private:
    void onAwake() override { Initialize(); }
    void throwPieces(const std::vector<Handle<RigidBody>>& pieces);

    bool _autoAddRigidbody = false;
    bool _autoAddMeshCollider = false;
    FractureExplosionData _explosionData;
    std::vector<Handle<RigidBody>> _rigidbodies;
    bool _isInitialized = false;
};

} // namespace ys
