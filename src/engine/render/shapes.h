#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace ys {

/// Uncoloured triangles, the raw material of models.
struct Shape {
    struct Point {
        glm::vec3 position, normal;
        glm::vec2 uv{0};
    };

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;

    std::uint32_t add(Point point);
    /// Winds the triangle to face the way its normals do, and drops it when it has no area.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    /// Gives every triangle its own normal.
    void facet();
    /// Scales the top by `scale` and shifts it by `shift`, both on x and z, leaving the bottom as it is.
    void taper(glm::vec2 scale, glm::vec2 shift);
};

/// The primitives. All are centred on the origin, and the round ones stand along y. Angles are in degrees.
namespace shapes {

/// How finely and how far a profile is turned about its axis.
struct Sweep {
    int sides = 12;
    float arc = 360;
};

Shape box(glm::vec3 size, float bevel);
/// A ramp that rises towards +z.
Shape wedge(glm::vec3 size, float bevel);
/// Faces -z, which is towards a camera that looks along the road.
Shape quad(glm::vec2 size);
/// Faces up; the rim's points have uv.y = 1 and the centre 0.
Shape disc(float radius, Sweep sweep);
Shape cylinder(float bottomRadius, float topRadius, float height, float bevel, float hole, Sweep sweep);
Shape sphere(Sweep sweep);
/// The upper half of the unit sphere, closed below.
Shape dome(Sweep sweep);
Shape capsule(float radius, float height, Sweep sweep);
Shape torus(float radius, float thickness, int thicknessSides, Sweep sweep);
/// Turns (radius, y) points about y and closes both ends. Gentle bends are smoothed, sharp ones kept.
Shape lathe(std::vector<glm::vec2> profile, Sweep sweep);
/// An outline on x and y, convex or not, given depth along z.
Shape extrusion(std::vector<glm::vec2> outline, float depth, float bevel);
Shape star(int tips, float outerRadius, float innerRadius, float depth, float bevel);
/// A closed pipe through the points, narrowing evenly from the first radius to the last.
Shape tube(std::span<const glm::vec3> path, float firstRadius, float lastRadius, int sides);
/// A lumpy, faceted unit ball; `fine` has 80 faces in place of 20.
Shape rock(int seed, bool fine);

} // namespace shapes
} // namespace ys
