/*
 * Builds the points and triangles of the primitives. Round ones describe a profile of positions
 * and normals that revolve() turns about the y axis, while wedges and stars are outlines that
 * extrusion() gives depth. Box, tube and rock place their points themselves. All add points with
 * normals first and then join them through Shape::triangle(), which uses those normals to choose
 * the winding and drops triangles without area. Builders lean on that: they join poles, sharp
 * edges and zero bevels like any other strip.
 */
#include "engine/render/shapes.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <numeric>

namespace ys {

using glm::vec2;
using glm::vec3;
using std::uint32_t;

namespace {

constexpr float smoothBendCosine = 0.75f; // bends under about 41 degrees are shaded as round

template <class Vector>
Vector unit(Vector v) {
    const float length = glm::length(v);
    // A vector of no length comes back unchanged instead of as NaN. tube() counts on this at its
    // ends.
    return length > 1e-12f ? v / length : v;
}

vec2 onCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Positive when b points to the left of a, and twice the area of the triangle between them.
float cross2(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// To the right of the way from a to b: outwards on a counter-clockwise outline.
vec2 edgeNormal(vec2 a, vec2 b) {
    return unit(vec2(b.y - a.y, a.x - b.x));
}

/// The normal at an edge's end, where it meets an edge with the normal `neighbour`.
vec2 bendNormal(vec2 own, vec2 neighbour) {
    // Edges 30 degrees apart have a cosine of 0.87 and share an averaged normal. At 45 degrees it
    // is 0.71, and each keeps its own.
    return glm::dot(own, neighbour) > smoothBendCosine ? unit(own + neighbour) : own;
}

void makeCounterClockwise(std::vector<vec2>& outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    float area = 0;
    // Sums twice the signed area. The outline (0,0), (0,1), (1,1) gives -1, so it runs clockwise
    // and is reversed. edgeNormal(), inset() and triangulate() depend on the direction.
    for (size_t i = 0; i < outline.size(); ++i) area += cross2(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
}

// A point of a cross-section: x is the distance from the axis, y the height, and the normal lies
// in the same plane.
struct ProfilePoint {
    vec2 position, normal;
};

// Needs at least two profile points, since the row's share divides by one less than their number.
// A position given twice with different normals makes a sharp edge.
Shape revolve(const std::vector<ProfilePoint>& profile, shapes::Sweep sweep) {
    Shape shape;
    // One column more than there are sides: a full turn ends where it began, but with a u of 1
    // instead of 0.
    const auto columns = static_cast<uint32_t>(sweep.sides + 1);
    for (uint32_t row = 0; row < profile.size(); ++row) {
        const auto [p, n] = profile[row];
        for (uint32_t column = 0; column < columns; ++column) {
            const float u = float(column) / float(sweep.sides);
            const vec2 way = onCircle((u - 0.5f) * sweep.arc); // a part turn is centred on +z
            const uint32_t at = shape.add({{p.x * way.y, p.y, p.x * way.x},
                                           {n.x * way.y, n.y, n.x * way.x},
                                           {u, float(row) / float(profile.size() - 1)}});
            // Joins the new point to the previous column and row. At the axis, one side of the
            // quad shrinks to a point and a single triangle remains.
            if (row > 0 && column > 0) shape.quad(at, at - 1, at - 1 - columns, at - columns);
        }
    }
    return shape;
}

// Adds both ends, so it makes one point more than there are steps. Angles are in degrees, from
// outwards at 0 to upwards at 90.
void appendArc(std::vector<ProfilePoint>& profile, vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const vec2 normal = onCircle(glm::mix(from, to, float(i) / float(steps)));
        profile.push_back({centre + normal * radius, normal});
    }
}

/// Cuts a counter-clockwise outline into triangles, one ear at a time.
std::vector<std::array<uint32_t, 3>> triangulate(const std::vector<vec2>& outline) {
    // Holds the indices of the corners that are not cut off yet. An outline of n corners ends as n
    // - 2 triangles.
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    const auto cornerAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    // An ear is a corner that bends to the left and has no other remaining point in its triangle.
    // Points at the same place as one of its corners do not count against it.
    const auto isEar = [&](std::array<uint32_t, 3> corner) {
        const vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        return cross2(b - a, c - b) > 0 && std::ranges::none_of(left, [&](uint32_t other) {
                   const vec2 p = outline[other];
                   return p != a && p != b && p != c && cross2(b - a, p - a) >= 0 && cross2(c - b, p - b) >= 0 &&
                          cross2(a - c, p - c) >= 0;
               });
    };
    std::vector<std::array<uint32_t, 3>> triangles;
    while (left.size() >= 3) {
        // If no corner passes, the search stops at the last one and cuts that, so the list shrinks
        // in each round.
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear; // an outline that crosses itself still ends
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + std::ptrdiff_t(ear));
    }
    return triangles;
}

std::vector<vec2> inset(const std::vector<vec2>& outline, float distance) {
    std::vector<vec2> inner;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const vec2 before = edgeNormal(outline[(i + count - 1) % count], outline[i]);
        const vec2 after = edgeNormal(outline[i], outline[(i + 1) % count]);
        // Moves the corner so that both its edges shift by the distance. At a right angle the
        // normals (1,0) and (0,-1) move it by one distance along each axis. The lower limit of
        // 0.25 keeps sharp tips from shooting off: no corner moves more than about 2.83 distances.
        inner.push_back(outline[i] - (before + after) * distance / std::max(1 + glm::dot(before, after), 0.25f));
    }
    return inner;
}

/// A number from 0 to 1 that depends only on the seed and the direction, so that shared corners stay joined.
float lump(vec3 direction, int seed) {
    auto hash = static_cast<uint32_t>(seed);
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding to steps of 1/64 absorbs the tiny differences between directions that were
        // worked out in another order.
        hash = (hash ^ static_cast<uint32_t>(std::lround(direction[axis] * 64))) * 2654435761u;
        hash ^= hash >> 15;
    }
    return float(hash % 1024) / 1023;
}

} // namespace

uint32_t Shape::add(Point point) {
    points.push_back(point);
    return static_cast<uint32_t>(points.size() - 1);
}

// The three points must already have their normals. The corners may come in either order: they are
// swapped if the face would look against the sum of the normals.
void Shape::triangle(uint32_t a, uint32_t b, uint32_t c) {
    const vec3 ab = points[b].position - points[a].position, ac = points[c].position - points[a].position;
    const vec3 facing = glm::cross(ab, ac);
    // The limit grows with the square of the longest edge, so tiny but well-formed triangles
    // survive and slivers of any size are dropped.
    if (glm::length(facing) <= 1e-5f * std::max(glm::dot(ab, ab), glm::dot(ac, ac))) return;
    if (glm::dot(facing, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// Splits along the line from a to c, so the corners must be given in order round the quad.
void Shape::quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

// Gives each triangle three points of its own, with the normal that its winding implies.
// Neighbours then share no point, and points that no triangle uses are gone.
void Shape::facet() {
    Shape faceted;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const std::array corners{points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]};
        const vec3 normal =
            unit(glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position));
        for (const Point& corner : corners)
            faceted.indices.push_back(faceted.add({corner.position, normal, corner.uv}));
    }
    *this = std::move(faceted);
}

// Scale and shift hold at the top and fade to nothing at the bottom. With a scale of 0.5, points
// at half height are multiplied by 0.75.
void Shape::taper(vec2 scale, vec2 shift) {
    if (points.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(points, {}, [](const Point& p) { return p.position.y; });
    const float height = highest.position.y - lowest.position.y;
    // A shape that is flat in y has no bottom and top to blend between, and is left as it is.
    if (height <= 0) return;
    for (auto& [position, normal, uv] : points) {
        const float t = (position.y - lowest.position.y) / height;
        // The small minimum lets a scale of 0 close to a tip without dividing the normal by zero
        // below.
        const vec2 factor = glm::max(glm::mix(vec2(1), scale, t), vec2(1e-3f));
        const vec2 flat(position.x, position.z);
        const vec2 slope = (flat * (scale - 1.f) + shift) / height;
        const vec2 side = vec2(normal.x, normal.z) / factor;
        const vec2 moved = flat * factor + shift * t;
        // Squeezing steepens the sideways part of the normal, and the slope of the moved side tips
        // it up or down. A cylinder narrowed at the top therefore gets normals that point slightly
        // upwards.
        normal = unit(vec3(side.x, normal.y - glm::dot(side, slope), side.y));
        position = {moved.x, position.y, moved.y};
    }
}

namespace shapes {

Shape box(vec3 size, float bevel) {
    // Each corner has one point per face. The bevels join those points, so light rolls round them.
    Shape shape;
    const vec3 half = size / 2.f;
    // A bevel over half the thinnest side would make opposite faces cross.
    bevel = std::min({bevel, half.x, half.y, half.z});
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner number are its side on x, y and z. Its point for an axis has the
        // index corner * 3 + axis.
        const vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            vec3 normal(0);
            normal[axis] = sign[axis];
            const vec2 across(sign[axis == 0 ? 2 : 0], sign[axis == 1 ? 2 : 1]);
            // The point lies on its face, drawn in by the bevel along the other two axes. With a
            // size of 2 and a bevel of 0.1, the x point of the last corner is (1, 0.9, 0.9).
            shape.add({sign * (half - bevel) + normal * bevel, normal, across * 0.5f + 0.5f});
        }
    }
    for (uint32_t corner = 0; corner < 8; ++corner) {
        for (uint32_t axis = 0; axis < 3; ++axis) {
            const uint32_t next = (axis + 1) % 3, last = (axis + 2) % 3, u = 1u << next, v = 1u << last;
            // A face is made from the one corner where both other bits are clear, so each of the
            // six comes up once.
            if (!(corner & (u | v)))
                shape.quad(corner * 3 + axis, (corner | u) * 3 + axis, (corner | u | v) * 3 + axis,
                           (corner | v) * 3 + axis);
            // The strip along an edge joins the points of its two faces. Starting where the axis
            // bit is clear takes each of the 12 edges once. Strips and corners add the 24 and 8
            // triangles of a bevel, which vanish when it is 0.
            if (const uint32_t other = corner | 1u << axis; other != corner)
                shape.quad(corner * 3 + next, other * 3 + next, other * 3 + last, corner * 3 + last);
        }
        shape.triangle(corner * 3, corner * 3 + 1, corner * 3 + 2);
    }
    return shape;
}

Shape wedge(vec3 size, float bevel) {
    const vec2 half = vec2(size.z, size.y) / 2.f;
    // The outline is a right triangle with its upright edge on the far side. The turn below puts
    // it on z and the depth on x, so the slope rises towards +z. It is a pure turn, so the winding
    // stays valid.
    Shape shape = extrusion({-half, {half.x, -half.y}, half}, size.x, bevel);
    for (Shape::Point& point : shape.points) {
        point.position = {-point.position.z, point.position.y, point.position.x};
        point.normal = {-point.normal.z, point.normal.y, point.normal.x};
    }
    return shape;
}

Shape quad(vec2 size) {
    Shape shape;
    for (const vec2& uv : {vec2(0, 0), vec2(0, 1), vec2(1, 1), vec2(1, 0)})
        shape.add({vec3((uv - 0.5f) * size, 0), {0, 0, -1}, uv});
    shape.quad(0, 1, 2, 3);
    return shape;
}

Shape disc(float radius, Sweep sweep) {
    // The profile runs from the centre to the rim with normals up, so the disc lies flat and has
    // one face.
    return revolve({{{0, 0}, {0, 1}}, {{radius, 0}, {0, 1}}}, sweep);
}

Shape cylinder(float bottomRadius, float topRadius, float height, float bevel, float hole, Sweep sweep) {
    const vec2 bottom(bottomRadius, -height / 2), top(topRadius, height / 2), down(0, -1), up(0, 1);
    const vec2 out = edgeNormal(bottom, top), along = unit(top - bottom);
    // The bevel is limited by the wall left round the hole and by half the height. A bottom radius
    // of 0.5 with a hole of 0.45 allows 0.05.
    const float lowBevel = std::clamp(bottomRadius - hole, 0.f, std::min(bevel, height / 2));
    const float highBevel = std::clamp(topRadius - hole, 0.f, std::min(bevel, height / 2));
    // The profile runs outwards along the bottom, up the side and back in along the top. The two
    // points of a bevel carry the normals of the surfaces they join, so it is shaded as round.
    std::vector<ProfilePoint> profile{{{hole, bottom.y}, down},         {bottom - vec2(lowBevel, 0), down},
                                      {bottom + along * lowBevel, out}, {top - along * highBevel, out},
                                      {top - vec2(highBevel, 0), up},   {{hole, top.y}, up}};
    // A hole also needs its inner wall, which faces the axis and leads back to the start of the
    // profile.
    if (hole > 0) profile.insert(profile.end(), {{{hole, top.y}, {-1, 0}}, {{hole, bottom.y}, {-1, 0}}});
    return revolve(profile, sweep);
}

Shape sphere(Sweep sweep) {
    std::vector<ProfilePoint> profile;
    appendArc(profile, vec2(0), 1, -90, 90, std::max(3, sweep.sides / 2));
    return revolve(profile, sweep);
}

// The flat base comes first. Its rim point is repeated by the arc with an outward normal, which
// keeps the edge sharp.
Shape dome(Sweep sweep) {
    std::vector<ProfilePoint> profile{{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}};
    appendArc(profile, vec2(0), 1, 0, 90, std::max(2, sweep.sides / 4));
    return revolve(profile, sweep);
}

Shape capsule(float radius, float height, Sweep sweep) {
    // The height includes both round ends. Below twice the radius the ends meet in the middle and
    // the result is a ball. Otherwise the rows between the two arcs form the straight wall.
    const vec2 centre(0, std::max(height / 2 - radius, 0.f));
    std::vector<ProfilePoint> profile;
    appendArc(profile, -centre, radius, -90, 0, std::max(2, sweep.sides / 4));
    appendArc(profile, centre, radius, 0, 90, std::max(2, sweep.sides / 4));
    return revolve(profile, sweep);
}

Shape torus(float radius, float thickness, int thicknessSides, Sweep sweep) {
    std::vector<ProfilePoint> profile;
    appendArc(profile, {radius, 0}, thickness, 0, 360, thicknessSides);
    return revolve(profile, sweep);
}

Shape lathe(std::vector<vec2> points, Sweep sweep) {
    // An open profile is closed by running to the axis at both ends, which makes flat caps. One
    // that ends where it starts is a ring and stays away from the axis. The list must not be
    // empty.
    if (points.front() != points.back()) {
        points.insert(points.begin(), vec2(0, points.front().y));
        points.emplace_back(0, points.back().y);
    }
    makeCounterClockwise(points);
    std::vector<ProfilePoint> profile;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const vec2 own = edgeNormal(points[i], points[i + 1]);
        const vec2 before = i > 0 ? edgeNormal(points[i - 1], points[i]) : own;
        const vec2 after = i + 2 < points.size() ? edgeNormal(points[i + 1], points[i + 2]) : own;
        // At a sharp bend the point is added a second time with this edge's normal. At a soft one,
        // the averaged point from the previous edge serves both.
        if (i == 0 || glm::dot(own, before) <= smoothBendCosine) profile.push_back({points[i], own});
        profile.push_back({points[i + 1], bendNormal(own, after)});
    }
    return revolve(profile, sweep);
}

Shape extrusion(std::vector<vec2> outline, float depth, float bevel) {
    // The closing point is implied from here on; kept, it would make an edge of no length.
    if (outline.front() == outline.back()) outline.pop_back();
    makeCounterClockwise(outline);
    bevel = std::min(bevel, depth / 2);
    const std::vector<vec2> face = inset(outline, bevel);
    const auto count = static_cast<uint32_t>(outline.size());

    Shape shape;
    for (const float side : {-1.f, 1.f}) {
        const auto first = static_cast<uint32_t>(shape.points.size());
        // The back face takes the indices from 0 and the front face those from count, which the
        // bevel strips below rely on.
        for (const vec2& p : face) shape.add({vec3(p, side * depth / 2), {0, 0, side}, p});
        for (const auto [a, b, c] : triangulate(face)) shape.triangle(first + a, first + b, first + c);
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t j = (i + 1) % count;
        const vec2 a = outline[i], b = outline[j], own = edgeNormal(a, b);
        // Each wall has four points of its own, so neighbouring walls can differ in normal at a
        // sharp corner and agree at a soft one.
        const vec3 normalA(bendNormal(own, edgeNormal(outline[(i + count - 1) % count], a)), 0);
        const vec3 normalB(bendNormal(own, edgeNormal(b, outline[(j + 1) % count])), 0);
        const float z = depth / 2 - bevel;
        const uint32_t wall = shape.add({vec3(a, -z), normalA, a});
        shape.add({vec3(b, -z), normalB, b});
        shape.add({vec3(b, z), normalB, b});
        shape.add({vec3(a, z), normalA, a});
        shape.quad(wall, wall + 1, wall + 2, wall + 3);
        // These two strips are the bevels, from the drawn-in faces to the rims of the wall.
        // Without a bevel they have no area and are dropped.
        shape.quad(i, j, wall + 1, wall);
        shape.quad(count + i, count + j, wall + 2, wall + 3);
    }
    return shape;
}

Shape star(int tips, float outerRadius, float innerRadius, float depth, float bevel) {
    std::vector<vec2> outline;
    // Tips and notches alternate, starting with a tip straight up. Five tips give ten corners, 36
    // degrees apart.
    for (int i = 0; i < tips * 2; ++i)
        outline.push_back(onCircle(90 + 180 * float(i) / float(tips)) * (i % 2 ? innerRadius : outerRadius));
    return extrusion(outline, depth, bevel);
}

// The path needs at least two points, and neighbours must differ.
Shape tube(std::span<const vec3> path, float firstRadius, float lastRadius, int sides) {
    Shape shape;
    const size_t last = path.size() - 1;
    const auto columns = static_cast<uint32_t>(sides + 1);
    vec3 across(0);
    for (size_t i = 0; i <= last; ++i) {
        // Averages the directions of the segments before and after. At either end one of them has
        // no length and adds nothing, so the other decides.
        const vec3 along = unit(unit(path[i] - path[i ? i - 1 : 0]) + unit(path[std::min(i + 1, last)] - path[i]));
        // The starting direction must not run along the path, or nothing would be left of it after
        // the next step.
        if (i == 0) across = std::abs(along.x) < 0.9f ? vec3(1, 0, 0) : vec3(0, 1, 0);
        across = unit(across - along * glm::dot(across, along)); // carried along the path, so the pipe never twists
        const float t = float(i) / float(last), radius = glm::mix(firstRadius, lastRadius, t);
        const auto ring = static_cast<uint32_t>(shape.points.size());
        for (uint32_t column = 0; column < columns; ++column) {
            const float u = float(column) / float(sides);
            const vec2 way = onCircle(360 * u);
            const vec3 normal = across * way.x + glm::cross(along, across) * way.y;
            const uint32_t at = shape.add({path[i] + normal * radius, normal, {u, t}});
            if (i > 0 && column > 0) shape.quad(at, at - 1, at - 1 - columns, at - columns);
        }
        if (i != 0 && i != last) continue;
        // The first ring is added again after its cap, so that the next ring follows it directly.
        const std::vector<Shape::Point> rim(shape.points.begin() + ring, shape.points.end());
        // The cap is a fan round its first point, with normals along the path so that its edge
        // stays sharp. The rim is a copy because adding points may move the vector's memory.
        for (uint32_t column = 0; column + 1 < columns; ++column) {
            const uint32_t at = shape.add({rim[column].position, i == 0 ? -along : along, rim[column].uv});
            if (column >= 2) shape.triangle(ring + columns, at - 1, at);
        }
        shape.points.insert(shape.points.end(), rim.begin(), rim.end());
    }
    return shape;
}

Shape rock(int seed, bool fine) {
    Shape shape;
    const auto face = [&](vec3 a, vec3 b, vec3 c) {
        for (const vec3& corner : {a, b, c}) {
            const vec3 direction = unit(corner);
            // Pushes the corner out to between 0.82 and 1.12 from the centre. The direction also
            // serves as a normal for choosing the winding until facet() replaces it.
            shape.add({direction * (0.82f + 0.3f * lump(direction, seed)), direction});
        }
        const auto end = static_cast<uint32_t>(shape.points.size());
        shape.triangle(end - 3, end - 2, end - 1);
    };
    // The sum of two corners points to the middle of their edge, and face() brings it to length.
    // Four triangles replace one, so 20 become 80.
    const auto split = [&](vec3 a, vec3 b, vec3 c) {
        if (!fine) return face(a, b, c);
        face(a, a + b, a + c);
        face(b, b + c, a + b);
        face(c, a + c, b + c);
        face(a + b, b + c, a + c);
    };
    // An icosahedron: two poles, and ten corners that zigzag round the equator.
    const auto belt = [](int i) {
        // Wrapping at 10 makes the last corners exactly equal to the first, so they get the same
        // lump and the belt closes.
        const vec2 way = onCircle(36 * float(i % 10));
        return unit(vec3(way.x, i % 2 ? -0.5f : 0.5f, way.y));
    };
    // Each step adds one triangle of the belt and one that reaches to a pole, 20 in all. Even
    // corners lie above the equator and go to the upper pole, odd ones to the lower.
    for (int i = 0; i < 10; ++i) {
        split(belt(i), belt(i + 1), belt(i + 2));
        split(belt(i), belt(i + 2), vec3(0, i % 2 ? -1 : 1, 0));
    }
    shape.facet();
    return shape;
}

} // namespace shapes
} // namespace ys
