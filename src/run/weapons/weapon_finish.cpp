/*
 * Lays the gold look and the surface effect over a weapon, and takes them off again. Gilding
 * records the materials of each renderer before replacing them, and rewindWeaponMaterials plays
 * that record back. The effect needs a single surface to emit from, so the weapon's meshes are
 * merged first. Unlike the gold look, the merge is not undone when the effect is disposed of.
 */
#include "run/weapons/weapon_finish.h"

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "run/weapons/glove_controller.h"

namespace ys {

void WeaponFinish::setWeaponMaterials(const MaterialRef& material) {
    // A second gilding would record gold as the original, so it stops here until a rewind lowers
    // the flag.
    if (std::exchange(_isGoldenFormActive, true)) return;
    for (const auto& child : _weapon.object().children())
        setGloveMaterials(child->getComponentsInChildren<MeshRenderer>(), material);
}

void WeaponFinish::setGloveMaterials(const std::vector<Handle<MeshRenderer>>& renderers, const MaterialRef& material) {
    for (const auto& renderer : renderers) {
        // One entry holds the materials in slot order, so that a renderer with several slots gets
        // each back in its place.
        Original original{renderer};
        for (int slot = 0; slot < renderer->materialCount(); ++slot)
            original.materials.push_back(renderer->sharedMaterial(slot));
        _originalMaterials.push_back(std::move(original));
        renderer->setAllMaterials(material);
    }
}

// Entries whose renderer is gone are dropped without restoring. The record ends empty, so a
// repeated call changes nothing.
void WeaponFinish::rewindWeaponMaterials() {
    _isGoldenFormActive = false;
    // Backwards, so that a renderer that was gilded twice ends with what it had first.
    for (; !_originalMaterials.empty(); _originalMaterials.pop_back())
        if (const Original& original = _originalMaterials.back(); original.renderer)
            original.renderer->setMaterials(original.materials);
}

void WeaponFinish::setDamageMeshVFX(const Template<ParticleSystem>& meshFXTemplate) {
    // Only one effect is kept, so the earlier one goes before its handle is overwritten.
    disposeDamageMeshVFX();
    const auto surface = combineMesh();
    _meshFX = instantiate(meshFXTemplate, &surface->object());
    setShapeFX(*_meshFX, *surface);
}

void WeaponFinish::setShapeFX(const ParticleSystem& parentFX, MeshRenderer& renderer) {
    for (const auto& particles : parentFX.getComponentsInChildren<ParticleSystem>()) particles->emitFrom(renderer);
}

void WeaponFinish::disposeDamageMeshVFX() {
    if (_meshFX) _meshFX->object().destroy();
}

/// Merges the weapon's meshes, but for the glove's, into the first of them.
Handle<MeshRenderer> WeaponFinish::combineMesh() const {
    auto renderers = _weapon.getComponentsInChildren<MeshRenderer>();
    // Hidden renderers are left out, among them those switched off by an earlier merge. A later
    // call therefore finds the merged mesh alone and returns it as it is.
    std::erase_if(renderers, [](const Handle<MeshRenderer>& renderer) {
        return !renderer->enabled() || !renderer->mesh() || renderer->getComponentInParent<GloveHolder>();
    });
    // At least one renderer must remain, or at() throws.
    const auto first = renderers.at(0);
    if (renderers.size() == 1) return first;

    MeshBuilder builder;
    // Each mesh goes from its own space to the world and from there into the space of the first,
    // so the merged parts keep their places.
    const Mat4 intoFirst = glm::inverse(first->object().worldMatrix());
    for (const auto& renderer : renderers) {
        builder.addMesh(*renderer->mesh(), intoFirst * renderer->object().worldMatrix());
        renderer->setEnabled(renderer == first);
    }
    // Set after the loop, because the builder still has to read the first renderer's own mesh.
    first->setMesh(builder.build());
    return first;
}

} // namespace ys
