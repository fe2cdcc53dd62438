#pragma once

#include "engine/core/math.h"

#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace ys {

struct Shape;

struct Vertex {
    Vec3 position;
    Vec3 normal = Axis::up;
    Vec2 uv;
    glm::u8vec4 color{255};
    glm::u8vec4 finish{0}; // shine, glow, metal, and how additive it is
};

glm::u8vec4 toBytes(Color color);

/// How a piece of a mesh looks. All shares run from 0 to 1.
struct Paint {
    Color color;
    float shine = 0.3f;
    float glow = 0; // 1 ignores the light
    float metal = 0;
    int slot = 0; // which of the renderer's materials applies
};

/// Coloured triangles that never change; MeshBuilder makes them. It holds nothing of the graphics driver's.
struct Mesh {
    /// A range of the indices that is drawn in one way.
    struct Part {
        int slot;
        bool transparent;
        std::uint32_t first, count;
    };
    /// A soft dark ellipse, given by its centre and two half axes.
    struct Shadow {
        Vec3 center, across, along;
        float strength;
    };

    std::vector<Vertex> vertices;
    /// Three to a triangle, clockwise when seen from outside.
    std::vector<std::uint32_t> indices;
    /// One to a triangle: dot(plane, {point, 1}) is positive for the points from which it can be seen.
    std::vector<Vec4> planes;
    std::vector<Part> parts;
    std::vector<Shadow> shadows;
    /// Of the triangles alone.
    Bounds bounds;
    /// From the centre of the bounds to the farthest thing drawn, shadows included.
    float radius = 0;

    int triangleCount() const { return int(planes.size()); }
    int slotCount() const { return parts.empty() ? 1 : parts.back().slot + 1; }
};

using MeshRef = std::shared_ptr<const Mesh>;

/// Gathers triangles into a mesh, for model files and at run time.
class MeshBuilder {
public:
    std::uint32_t addVertex(Vec3 position, Vec3 normal, const Paint& paint, Vec2 uv = {});
    /// Clockwise when seen from outside.
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, int slot = 0);
    /// A flat face; clockwise when seen from outside, from the corner with the texture coordinates (0, 0).
    void addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& paint);
    /// The colour runs from `foot` at the shape's lowest point, once placed, to the paint's at its highest.
    void addShape(const Shape& shape, const Mat4& placement, const Paint& paint, Color foot);
    void addShape(const Shape& shape, const Mat4& placement, const Paint& paint) {
        addShape(shape, placement, paint, paint.color);
    }
    void addMesh(const Mesh& mesh, const Mat4& placement = {}, Color tint = {});
    void addShadow(const Mesh::Shadow& shadow) { _shadows.push_back(shadow); }

    MeshRef build() const;

private:
    std::vector<Vertex> _vertices;
    std::map<std::pair<int, bool>, std::vector<std::uint32_t>> _indices; // by slot and transparency
    std::vector<Mesh::Shadow> _shadows;
};

} // namespace ys
