#pragma once

#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace ys {

/// Draws a mesh at its object's pose, with one material for each of the mesh's slots. A slot without a material shows
/// the mesh's own colours.
class MeshRenderer : public Renderer {
public:
    void fields(Fields& f) override;
    void collect(DrawList& list) override;

    const MeshRef& mesh() const { return _mesh; }
    void setMesh(MeshRef mesh) { _mesh = std::move(mesh); }
    /// In the world.
    Bounds bounds() const;

    /// At least 1.
    int materialCount() const;
    /// This renderer's own material, copied from the shared one at the first call. Changing it costs no draw call.
    MaterialRef material(int slot = 0);
    std::vector<MaterialRef> materials();
    /// What is in the slot now; may be null.
    MaterialRef sharedMaterial(int slot = 0) const;
    void setMaterial(MaterialRef material, int slot = 0);
    void setMaterials(std::vector<MaterialRef> materials);
    /// Puts one material into every slot.
    void setAllMaterials(const MaterialRef& material);

    /// Multiplies every colour; it turns transparent with its alpha.
    Color tint;

private:
    void onLoaded() override;

    MeshRef _mesh;
    std::vector<MaterialRef> _materials;
    MaterialRef _materialForAll; // content's shorthand, spread over the slots on loading
};

/// One mesh, in `root`'s own space, of all the meshes that are switched on at and below it.
MeshRef combineMeshes(const SceneObject& root);

} // namespace ys
