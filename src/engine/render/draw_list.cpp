/*
 * Builds a frame's geometry as one vertex list, one index list and a list of batches. After begin,
 * the add methods append vertices and absolute indices and end in close, which turns the indices
 * added since the last close into a piece. finish then sorts the pieces, copies their indices in
 * that order and joins neighbours that can share a draw. The vertices stay where they are, since
 * the indices alone set the order. Materials are held by pointer and must outlive the batches.
 */
#include "engine/render/draw_list.h"

#include "engine/render/shader_files.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace ys {

using std::uint32_t;

namespace {

// Marks a mesh vertex that the current part has not yet put into the frame's list.
constexpr uint32_t notCopied = ~0u;
/// Purely additive light would vanish against the pale road, so it hides a little of what is behind it too.
constexpr std::uint8_t additiveShare = 170;
constexpr Color shadowColor{0.11f, 0.13f, 0.32f, 0.3f};
constexpr float shadowLift = 0.03f;     // keeps it clear of the ground's own depth
constexpr float smallestShown = 0.001f; // radius by distance: about a pixel
constexpr float largeRadius = 12;       // larger meshes are culled triangle by triangle

/// What a tint and the standard properties of a material do to a vertex. Both are value * scale + offset.
struct Recoloring {
    Recoloring(Color tint, const Material* material) {
        if (material) tint = tint * material->color;
        colorScale = {tint.r, tint.g, tint.b, tint.a};
        plain =
            tint == Color{} && (!material || (material->properties().empty() && material->blend != Blend::Additive));
        if (plain || !material) return;

        // Lays one more mix over the scale and offset so far, so the order of the calls counts.
        // From a scale of 1, mixing in white at 0.25 gives a scale of 0.75 and an offset of 63.75,
        // which turns 100 into 138.75. Alpha is left alone.
        const auto blendColor = [&](Vec3 towards, float share) {
            colorScale *= Vec4(Vec3(1 - share), 1);
            colorOffset = glm::mix(colorOffset, Vec4(towards * 255.f, 0), share);
        };
        blendColor({tint.r, tint.g, tint.b}, clamp01(material->getFloat("_Recolor")));
        int channel = 0;
        for (const std::string_view name : {"_Shine", "_Glow", "_Metal"}) {
            // A missing property reads as -1 and leaves the mesh's own value. From 0 up it
            // replaces that value, so 0.5 gives 127.5 whatever the vertex held.
            if (const float value = material->getFloat(name, -1); value >= 0) {
                finishScale[channel] = 0;
                finishOffset[channel] = value * 255;
            }
            ++channel;
        }
        const float flash = 0.75f * clamp01(material->getFloat("_HitLerp") + material->getFloat("_EmissionProgress"));
        blendColor(Vec3(1), flash);
        finishOffset.y += flash * 255;
        if (material->blend == Blend::Additive) finishOffset.w = additiveShare;
    }

    void apply(Vertex& vertex) const {
        if (plain) return;
        // The half rounds to the nearest, because the conversion to bytes cuts off the fraction;
        // the clamp keeps the result within a byte.
        vertex.color = glm::clamp(Vec4(vertex.color) * colorScale + colorOffset + 0.5f, 0.f, 255.f);
        vertex.finish = glm::clamp(Vec4(vertex.finish) * finishScale + finishOffset, 0.f, 255.f);
    }

    bool plain;
    Vec4 colorScale, colorOffset, finishScale{1}, finishOffset;
};

// A piece with a material stays alone, as its shader draws with that material's values. Tiled
// pieces must also agree in uvTopRight, because a batch carries one sprite region.
bool canMerge(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.pass == b.pass && a.shader == b.shader && !a.material && !b.material &&
           a.sprite.texture == b.sprite.texture && (a.shader != "tiled" || a.sprite.uvTopRight == b.sprite.uvTopRight);
}

} // namespace

/// A mesh that is in view, and what its parts share.
struct DrawList::Placed {
    const Mesh& mesh;
    const Mat4& placement;
    glm::mat3 normalMatrix;
    Vec4 localEye;
    Vec3 center;
    float radius;
};

void DrawList::begin(const View& view) {
    _view = view;
    // Upright things such as a label and the glass behind it sort by their distance along the ground.
    _sortAxis = std::abs(view.forward.y) < 0.85f ? view.forward * Vec3(1, 0.02f, 1) : view.forward;
    _vertices.clear();
    _indices.clear();
    _closedIndices = 0;
    _pieces.clear();
}

void DrawList::addMesh(const Mesh& mesh, const Mat4& placement, Color tint, std::span<const MaterialRef> materials) {
    const glm::mat3 turn(placement);
    const Vec3 center = turn * mesh.bounds.center() + Vec3(placement[3]);
    const float radius =
        mesh.radius *
        std::sqrt(std::max({glm::dot(turn[0], turn[0]), glm::dot(turn[1], turn[1]), glm::dot(turn[2], turn[2])}));
    if (!_view.sees(center, radius) || tint.a <= 0 || glm::determinant(turn) == 0) return;
    // At a distance of 50 this drops a radius below 0.05, and the mesh's shadows with it.
    // Orthographic views don't shrink things with distance.
    if (!_view.lens.orthographic && radius < smallestShown * _view.depthOf(center)) return;

    const glm::mat3 back = glm::inverse(turn);
    // The eye goes into mesh space so that the mesh's planes can be tested as they are. Its w is 1
    // for a point, and 0 for the parallel gaze of an orthographic view, where a plane's distance
    // must not count.
    const Vec4 localEye = _view.lens.orthographic ? Vec4(back * -_view.forward, 0)
                                                  : Vec4(back * (_view.position - Vec3(placement[3])), 1);
    const Placed placed{mesh, placement, glm::transpose(back), localEye, center, radius};
    for (const Mesh::Part& part : mesh.parts)
        addPart(placed, part, tint, part.slot < int(materials.size()) ? materials[part.slot].get() : nullptr);
    for (const auto& [middle, across, along, strength] : mesh.shadows)
        addShadow({placement * Vec4(middle, 1), turn * across, turn * along, strength * tint.a});
}

void DrawList::addPart(const Placed& placed, const Mesh::Part& part, Color tint, const Material* material) {
    const Recoloring recoloring(tint, material);
    const Mesh& mesh = placed.mesh;
    const glm::mat3 turn(placed.placement);
    const Vec3 origin = placed.placement[3];
    // Copies a mesh vertex at its first use and returns the same copy afterwards, so vertices of
    // culled triangles alone are never added.
    const auto copy = [&](uint32_t index) {
        if (_copyOf[index] != notCopied) return _copyOf[index];
        Vertex& vertex = _vertices.emplace_back(mesh.vertices[index]);
        vertex.position = turn * vertex.position + origin;
        vertex.normal = placed.normalMatrix * vertex.normal;
        if (material) vertex.uv = vertex.uv * material->textureScale + material->textureOffset;
        recoloring.apply(vertex);
        return _copyOf[index] = uint32_t(_vertices.size() - 1);
    };
    const auto beyond = [&](uint32_t index) {
        return _view.sidesBeyond(turn * mesh.vertices[index].position + origin);
    };

    const bool doubleSided = material && material->doubleSided;
    // Starts afresh for each part, because the part's colours and texture scale are baked into its
    // copies.
    _copyOf.assign(mesh.vertices.size(), notCopied);
    for (uint32_t i = part.first; i < part.first + part.count; i += 3) {
        const uint32_t* corners = &mesh.indices[i];
        if (!doubleSided && glm::dot(mesh.planes[i / 3], placed.localEye) <= 0) continue;
        // One bit set for all three corners means that they lie beyond the same side of the view.
        // Corners beyond different sides may still span it, so such a triangle stays.
        if (placed.radius > largeRadius && (beyond(corners[0]) & beyond(corners[1]) & beyond(corners[2]))) continue;
        for (int k = 0; k < 3; ++k) _indices.push_back(copy(corners[k]));
    }

    // Solid things go near to far, the large ones last, so that few hidden pixels are shaded.
    Batch batch{.shader = "lit", .order = _view.depthOf(placed.center) + placed.radius};
    // A combined alpha below 1 makes even a solid part transparent, and it must then sort from far
    // to near.
    if (part.transparent || recoloring.colorScale.a < 1 || (material && material->blend != Blend::Opaque)) {
        batch.pass = Pass::Transparent;
        batch.order = farToNear(placed.center);
    }
    if (material && material->texture) {
        batch.shader = "tiled";
        batch.sprite = material->texture.region();
    }
    // Replaces the shader chosen above and ties the piece to its material. A screen effect is
    // passed over here, since addScreenEffect draws it.
    if (material && !material->shader.empty() && material->shader != screenEffectShader) {
        batch.shader = material->shader;
        batch.material = material;
        batch.bounds = mesh.bounds.transformed(placed.placement);
    }
    close(batch);
}

void DrawList::addEffectVertices(std::span<const EffectVertex> corners, const SpriteRegion& sprite, Blend blend) {
    const glm::u8vec4 unlit(0, 255, 0, blend == Blend::Additive ? additiveShare : 0);
    for (const EffectVertex& corner : corners)
        _vertices.push_back({corner.position, Axis::up, sprite.uv(corner.uv), toBytes(corner.color), unlit});
}

void DrawList::addQuadIndices(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    const auto beyond = [&](uint32_t index) { return _view.sidesBeyond(_vertices[index].position); };
    if (!(beyond(a) & beyond(b) & beyond(c) & beyond(d))) _indices.insert(_indices.end(), {a, b, c, a, c, d});
}

void DrawList::addQuads(std::span<const EffectVertex> corners, Sprite sprite, Blend blend, Vec3 position) {
    const SpriteRegion region = sprite.region();
    auto at = uint32_t(_vertices.size());
    addEffectVertices(corners, region, blend);
    // Corners come in fours, in order round the quad; up to three left over make nothing.
    for (; at + 4 <= _vertices.size(); at += 4) addQuadIndices(at, at + 1, at + 2, at + 3);
    close({.pass = Pass::Transparent, .shader = "sprite", .sprite = region, .order = farToNear(position)});
}

void DrawList::addStrip(std::span<const EffectVertex> pairs, Sprite sprite, Blend blend, Vec3 position) {
    const SpriteRegion region = sprite.region();
    auto at = uint32_t(_vertices.size());
    addEffectVertices(pairs, region, blend);
    // Pairs lie side by side, so the last two indices are swapped to go round the quad. Six
    // vertices give two quads that share the middle pair.
    for (; at + 4 <= _vertices.size(); at += 2) addQuadIndices(at, at + 1, at + 3, at + 2);
    close({.pass = Pass::Transparent, .shader = "sprite", .sprite = region, .order = farToNear(position)});
}

void DrawList::addPolygon(std::span<const Vertex> corners, std::string_view shader, unsigned texture, Vec3 position) {
    // Starts with all bits set, so an empty polygon returns below as well.
    unsigned beyond = ~0u;
    for (const Vertex& corner : corners) beyond &= _view.sidesBeyond(corner.position);
    if (beyond) return;
    const auto at = uint32_t(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    // Fans out from the first corner, which suits a convex outline: five corners give three
    // triangles.
    for (uint32_t i = 2; i < corners.size(); ++i) _indices.insert(_indices.end(), {at, at + i - 1, at + i});
    close({.pass = Pass::Transparent, .shader = shader, .sprite = {texture}, .order = farToNear(position)});
}

void DrawList::addShadow(const Mesh::Shadow& shadow) {
    const auto at = uint32_t(_vertices.size());
    const glm::u8vec4 color = toBytes(shadowColor.withAlpha(shadowColor.a * shadow.strength));
    // Each corner serves both as the offset from the centre and as the texture coordinate, which
    // is therefore 0 in the middle.
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        const Vec3 position = shadow.center + shadow.across * corner.x + shadow.along * corner.y;
        _vertices.push_back({position + Axis::up * shadowLift, Axis::up, corner, color, {0, 255, 0, 0}});
    }
    addQuadIndices(at, at + 1, at + 2, at + 3);
    close({.pass = Pass::Shadows, .shader = "shadow"});
}

void DrawList::addScreenEffect(const Material& material) {
    if (material.shader != screenEffectShader || material.getFloat("_Progress") <= 0) return;
    const auto at = uint32_t(_vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        _vertices.push_back({.uv = corner, .color = toBytes(material.color)});
    _indices.insert(_indices.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
    close({.pass = Pass::Screen, .shader = screenEffectShader, .material = &material});
}

// An add that didn't end here would leave its indices to the next piece. With 120 indices closed
// and 150 present, the piece starts at 120 and counts 30.
void DrawList::close(Batch batch) {
    batch.first = std::exchange(_closedIndices, uint32_t(_indices.size()));
    batch.count = _closedIndices - batch.first;
    if (batch.count > 0) _pieces.push_back(batch);
}

void DrawList::finish() {
    // Opaque pieces are grouped by shader and texture region so that more of them merge, and then
    // go by order. In other passes the order comes straight after the pass, as blending depends on
    // it. NaN counts as 0, because it would break the comparison that sorting relies on; ties keep
    // the order of adding.
    std::ranges::stable_sort(_pieces, {}, [](const Batch& piece) {
        const bool byLook = piece.pass == Pass::Opaque;
        return std::tuple(piece.pass, byLook ? piece.shader : "", byLook ? piece.sprite.uvTopRight.x : 0,
                          std::isnan(piece.order) ? 0 : piece.order);
    });
    _batches.clear();
    _sortedIndices.clear();
    for (const Batch& piece : _pieces) {
        // Looks at the last batch alone, since joining across another one would change the drawing
        // order.
        if (_batches.empty() || !canMerge(_batches.back(), piece)) {
            _batches.push_back(piece);
            _batches.back().first = uint32_t(_sortedIndices.size());
            _batches.back().count = 0;
        }
        const auto first = _indices.begin() + piece.first;
        _sortedIndices.insert(_sortedIndices.end(), first, first + piece.count);
        _batches.back().count += piece.count;
    }
}

} // namespace ys
