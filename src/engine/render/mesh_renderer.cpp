/*
 * Hands a mesh with its materials to the draw list, and merges the meshes of an object tree into
 * one. Materials are shared until someone asks for a renderer's own; then the slot gets a copy
 * marked with the renderer's id, and that mark tells later calls that no further copy is needed.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/content/fields.h"
#include "engine/render/draw_list.h"

namespace ys {
namespace {

// `placement` is the object's pose in the root's space; the root's own pose never enters.
void gather(MeshBuilder& builder, const SceneObject& object, const Mat4& placement) {
    for (const auto& renderer : object.getComponents<MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->mesh()) continue;
        // A lone material's colour can be baked into the vertices. With several slots only the
        // renderer's tint is.
        const MaterialRef material = renderer->materialCount() == 1 ? renderer->sharedMaterial() : nullptr;
        builder.addMesh(*renderer->mesh(), placement, renderer->tint * (material ? material->color : Color{}));
    }
    for (const auto& child : object.children()) {
        const Vec3 scale = child->localScale();
        // An inactive child takes its whole subtree with it. A scale of 0 is skipped because the
        // builder has to invert the matrix.
        if (child->activeSelf() && scale.x * scale.y * scale.z != 0)
            gather(builder, *child, placement * composeMatrix(child->localPosition(), child->localRotation(), scale));
    }
}

} // namespace

REGISTER(MeshRenderer);

void MeshRenderer::fields(Fields& f) {
    f("model", _mesh)("material", _materialForAll)("materials", _materials)("tint", tint);
}

// The shorthand fills only empty slots: with three slots and the materials [a, null], the result
// is a, then the shorthand twice. It runs after the fields are read, since the number of slots
// depends on the mesh.
void MeshRenderer::onLoaded() {
    if (_materialForAll) {
        _materials.resize(materialCount());
        for (MaterialRef& slot : _materials)
            if (!slot) slot = _materialForAll;
        _materialForAll.reset();
    }
    // A copy of a live renderer must not follow the changes to the original's own materials.
    for (int slot = 0; slot < int(_materials.size()); ++slot)
        if (_materials[slot] && _materials[slot]->_owner != ObjectId{}) material(slot);
}

void MeshRenderer::collect(DrawList& list) {
    if (_mesh) list.addMesh(*_mesh, object().worldMatrix(), tint, _materials);
    // Without a mesh, the first material is drawn as a screen effect.
    if (!_materials.empty() && _materials[0] && !_mesh) list.addScreenEffect(*_materials[0]);
}

Bounds MeshRenderer::bounds() const {
    return (_mesh ? _mesh->bounds : Bounds{}).transformed(object().worldMatrix());
}

int MeshRenderer::materialCount() const {
    // Materials may outnumber the mesh's slots; they still count.
    return std::max(int(_materials.size()), _mesh ? _mesh->slotCount() : 1);
}

// An empty slot gets a new default material, and a slot past the end is created.
MaterialRef MeshRenderer::material(int slot) {
    const MaterialRef shared = sharedMaterial(slot);
    if (!shared || shared->_owner != objectId()) {
        setMaterial(shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>(), slot);
        // The copy took over the mark of the material it came from, so it must be marked afresh,
        // or the next call would copy again.
        _materials[slot]->_owner = objectId();
    }
    return _materials[slot];
}

std::vector<MaterialRef> MeshRenderer::materials() {
    std::vector<MaterialRef> own;
    for (int slot = 0; slot < materialCount(); ++slot) own.push_back(material(slot));
    return own;
}

MaterialRef MeshRenderer::sharedMaterial(int slot) const {
    return slot >= 0 && slot < int(_materials.size()) ? _materials[slot] : nullptr;
}

void MeshRenderer::setMaterial(MaterialRef material, int slot) {
    // Slots skipped over stay null. A negative slot throws in at().
    if (slot >= int(_materials.size())) _materials.resize(slot + 1);
    _materials.at(slot) = std::move(material);
}

void MeshRenderer::setMaterials(std::vector<MaterialRef> materials) {
    _materials = std::move(materials);
}

void MeshRenderer::setAllMaterials(const MaterialRef& material) {
    // The count is taken from the old list before it is replaced.
    _materials = std::vector(materialCount(), material);
}

MeshRef combineMeshes(const SceneObject& root) {
    MeshBuilder builder;
    gather(builder, root, {});
    return builder.build();
}

} // namespace ys
