/*
 * Turns points, shapes and whole meshes into one immutable mesh. Callers add vertices first and
 * then triangles that name them by index; the builder sorts the triangles by material slot and
 * transparency as they arrive. Shapes and meshes go through a placer, which moves them and keeps
 * their winding right. Building then packs the vertices in use and measures the bounds, radius and
 * triangle planes from the result.
 */
#include "engine/render/mesh.h"

#include "engine/render/shapes.h"

#include <algorithm>

namespace ys {

using std::uint32_t;

namespace {

/// Moves points and normals by a matrix, which may mirror.
struct Placer {
    // The inverse transpose keeps normals at right angles to their surfaces under uneven scales.
    // It needs a matrix that can be inverted, so no axis may be scaled to 0.
    explicit Placer(const Mat4& matrix)
        : matrix(matrix), normalMatrix(glm::transpose(glm::inverse(glm::mat3(matrix)))),
          mirrors(glm::determinant(glm::mat3(matrix)) < 0) {}

    Vec3 point(Vec3 p) const { return matrix * Vec4(p, 1); }
    Vec3 normal(Vec3 n) const { return normalized(normalMatrix * n); }
    // A mirror turns clockwise into anticlockwise, so the last two corners swap: with base 10, the
    // corners 0, 1, 2 become 10, 12, 11.
    void addTriangle(MeshBuilder& builder, uint32_t base, const uint32_t* corners, int slot) const {
        builder.addTriangle(base + corners[0], base + corners[mirrors ? 2 : 1], base + corners[mirrors ? 1 : 2], slot);
    }

    Mat4 matrix;
    glm::mat3 normalMatrix;
    bool mirrors;
};

void measure(Mesh& mesh) {
    // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away from
    // it.
    if (!mesh.vertices.empty()) mesh.bounds = {mesh.vertices[0].position, mesh.vertices[0].position};
    for (const Vertex& vertex : mesh.vertices)
        mesh.bounds = {glm::min(mesh.bounds.min, vertex.position), glm::max(mesh.bounds.max, vertex.position)};
    const Vec3 center = mesh.bounds.center();
    for (const Vertex& vertex : mesh.vertices)
        mesh.radius = std::max(mesh.radius, glm::distance(center, vertex.position));
    for (const Mesh::Shadow& shadow : mesh.shadows) {
        // The longer half axis stands for the whole ellipse.
        const float reach = std::max(glm::length(shadow.across), glm::length(shadow.along));
        mesh.radius = std::max(mesh.radius, glm::distance(center, shadow.center) + reach);
    }
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // Left at its full length, since only the sign of the plane's result tells the side.
        const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        mesh.planes.emplace_back(facing, -glm::dot(facing, corner(0)));
    }
}

} // namespace

glm::u8vec4 toBytes(Color color) {
    // Clamping stops a tint above 1 from overflowing its byte, and the added half rounds: 0.5
    // gives 127.5 + 0.5 = 128.
    return glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f + 0.5f;
}

uint32_t MeshBuilder::addVertex(Vec3 position, Vec3 normal, const Paint& paint, Vec2 uv) {
    _vertices.push_back(
        {position, normal, uv, toBytes(paint.color), toBytes({paint.shine, paint.glow, paint.metal, 0})});
    return uint32_t(_vertices.size() - 1);
}

void MeshBuilder::addTriangle(uint32_t a, uint32_t b, uint32_t c, int slot) {
    // One corner below full alpha makes the whole triangle transparent. The indices must belong to
    // vertices already added; at() throws otherwise.
    const bool transparent =
        std::min({_vertices.at(a).color.a, _vertices.at(b).color.a, _vertices.at(c).color.a}) < 255;
    auto& indices = _indices[{slot, transparent}];
    indices.insert(indices.end(), {a, b, c});
}

void MeshBuilder::addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& paint) {
    // The cross product of the diagonals faces the side from which a, b, c, d run clockwise. The
    // four vertices are the quad's own, so its edges stay hard.
    const Vec3 normal = normalized(glm::cross(c - a, d - b));
    const uint32_t first = addVertex(a, normal, paint, {0, 0});
    addVertex(b, normal, paint, {0, 1});
    addVertex(c, normal, paint, {1, 1});
    addVertex(d, normal, paint, {1, 0});
    addTriangle(first, first + 1, first + 2, paint.slot);
    addTriangle(first, first + 2, first + 3, paint.slot);
}

void MeshBuilder::addShape(const Shape& shape, const Mat4& placement, const Paint& paint, Color foot) {
    // Without points there would be no lowest and highest to find.
    if (shape.indices.empty()) return;
    const Placer placer(placement);
    const auto height = [&](const Shape::Point& point) { return placer.point(point.position).y; };
    const auto [lowest, highest] = std::ranges::minmax(shape.points, {}, height);
    const float low = height(lowest), high = height(highest);

    const auto base = uint32_t(_vertices.size());
    Paint shaded = paint;
    for (const Shape::Point& point : shape.points) {
        // With heights from 0 to 2, a point at 0.5 is a quarter of the way from foot to paint. A
        // shape that lies flat keeps the paint's colour, as the division would have nothing to
        // divide by.
        if (high - low > 1e-4f) shaded.color = lerp(foot, paint.color, inverseLerp(low, high, height(point)));
        addVertex(placer.point(point.position), placer.normal(point.normal), shaded, point.uv);
    }
    for (size_t i = 0; i < shape.indices.size(); i += 3) placer.addTriangle(*this, base, &shape.indices[i], paint.slot);
}

void MeshBuilder::addMesh(const Mesh& mesh, const Mat4& placement, Color tint) {
    const Placer placer(placement);
    const auto base = uint32_t(_vertices.size());
    for (Vertex vertex : mesh.vertices) {
        const Vec4 color = Vec4(vertex.color) / 255.f;
        vertex.position = placer.point(vertex.position);
        vertex.normal = placer.normal(vertex.normal);
        vertex.color = toBytes(Color{color.r, color.g, color.b, color.a} * tint);
        _vertices.push_back(vertex);
    }
    // Transparency is decided anew from the tinted colours, so an opaque part can become
    // transparent here; the slots stay.
    for (const Mesh::Part& part : mesh.parts)
        for (uint32_t i = part.first; i < part.first + part.count; i += 3)
            placer.addTriangle(*this, base, &mesh.indices[i], part.slot);
    // Half axes are directions: they turn and scale but must not be moved.
    const glm::mat3 turn(placement);
    for (const auto& [center, across, along, strength] : mesh.shadows)
        addShadow({placer.point(center), turn * across, turn * along, strength});
}

MeshRef MeshBuilder::build() const {
    auto mesh = std::make_shared<Mesh>();
    constexpr uint32_t unused = ~0u;
    std::vector<uint32_t> kept(_vertices.size(), unused);
    // The map's order puts the parts in rising slots, opaque before transparent. Mesh::slotCount()
    // relies on the last part having the highest slot.
    for (const auto& [key, indices] : _indices) {
        mesh->parts.push_back({key.first, key.second, uint32_t(mesh->indices.size()), uint32_t(indices.size())});
        for (const uint32_t index : indices) {
            // Vertices are numbered by first use, so 5, 2, 5 becomes 0, 1, 0. Those no triangle
            // uses drop out and cannot stretch the bounds.
            if (kept[index] == unused) {
                kept[index] = uint32_t(mesh->vertices.size());
                mesh->vertices.push_back(_vertices[index]);
            }
            mesh->indices.push_back(kept[index]);
        }
    }
    mesh->shadows = _shadows;
    // Comes last, because the radius takes in the shadows too.
    measure(*mesh);
    return mesh;
}

} // namespace ys
