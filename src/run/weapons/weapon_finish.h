#pragma once

#include "engine/scene/template.h"

namespace ys {

class Material;
class MeshRenderer;
class ParticleSystem;

/// What the ultimates lay over a weapon: the gold look, and an effect that rises from its surface.
class WeaponFinish {
public:
    explicit WeaponFinish(const Component& weapon) : _weapon(weapon) {}

    bool isGoldenFormActive() const { return _isGoldenFormActive; }
    /// Does nothing while the gold look is on.
    void setWeaponMaterials(const std::shared_ptr<Material>& material);
    /// For a hand that arrives later.
    void setGloveMaterials(const std::vector<Handle<MeshRenderer>>& renderers,
                           const std::shared_ptr<Material>& material);
    void rewindWeaponMaterials();

    void setDamageMeshVFX(const Template<ParticleSystem>& meshFXTemplate);
    void disposeDamageMeshVFX();
    /// Every layer of the effect emits from that surface.
    static void setShapeFX(const ParticleSystem& parentFX, MeshRenderer& renderer);

private:
    struct Original {
        Handle<MeshRenderer> renderer;
        std::vector<std::shared_ptr<Material>> materials;
    };

    Handle<MeshRenderer> combineMesh() const;

    const Component& _weapon;
    std::vector<Original> _originalMaterials;
    Handle<ParticleSystem> _meshFX;
    bool _isGoldenFormActive = false;
};

} // namespace ys
