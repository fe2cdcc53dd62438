#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

#include <span>

namespace ys {

/// A corner of unlit geometry that is made afresh every frame.
struct EffectVertex {
    Vec3 position;
    Vec2 uv; // (0, 0) is the sprite's bottom left
    Color color;
};

/// All that one camera sees in one frame. Everything is moved into world space here, with its hidden sides left out,
/// so that any number of different meshes, tints and standard materials share one draw call. Transparent things of all
/// kinds are sorted together, far to near. It needs no GL context unless a sprite is used.
class DrawList {
public:
    enum class Pass { Opaque, Shadows, Transparent, Screen };

    /// Triangles that are drawn in one call.
    struct Batch {
        Pass pass = Pass::Opaque;
        std::string_view shader;
        SpriteRegion sprite;
        const Material* material = nullptr; // only when the shader reads its properties
        Bounds bounds;
        float order = 0;
        std::uint32_t first = 0, count = 0;
    };

    /// Starts afresh, keeping the memory.
    void begin(const View& view);
    const View& view() const { return _view; }

    /// `materials` go by slot. They must last until the list has been drawn.
    void addMesh(const Mesh& mesh, const Mat4& placement, Color tint = {}, std::span<const MaterialRef> materials = {});
    /// Four corners to a quad, in order round it; both sides show. They keep their order, and sort as one at
    /// `position`.
    void addQuads(std::span<const EffectVertex> corners, Sprite sprite, Blend blend, Vec3 position);
    /// A ribbon: two vertices, left and right, for each point along it.
    void addStrip(std::span<const EffectVertex> pairs, Sprite sprite, Blend blend, Vec3 position);
    /// A transparent convex polygon whose texture coordinates point straight into `texture`.
    void addPolygon(std::span<const Vertex> corners, std::string_view shader, unsigned texture, Vec3 position);
    void addShadow(const Mesh::Shadow& shadow);
    /// Covers the picture, when the material's shader is "screen_effect" and its "_Progress" is above 0.
    void addScreenEffect(const Material& material);

    /// Sorts and merges what was added.
    void finish();
    const std::vector<Batch>& batches() const { return _batches; }
    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _sortedIndices; }

    /// The amount of haze is depth * x + y.
    Vec2 haze;

private:
    struct Placed;

    void addPart(const Placed& placed, const Mesh::Part& part, Color tint, const Material* material);
    void addEffectVertices(std::span<const EffectVertex> corners, const SpriteRegion& sprite, Blend blend);
    void addQuadIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Files the indices added since the last call.
    void close(Batch batch);
    float farToNear(Vec3 position) const { return -glm::dot(position, _sortAxis); }

    View _view;
    Vec3 _sortAxis;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices, _sortedIndices;
    std::uint32_t _closedIndices = 0;
    std::vector<Batch> _pieces, _batches;
    std::vector<std::uint32_t> _copyOf; // for the part being added: where each of its vertices went
};

} // namespace ys
