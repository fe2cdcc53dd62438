/*
 * Reads one primitive out of a model file and returns its geometry. readShape() looks the name up
 * in a table of makers and hands the chosen one a Request, which wraps the part's settings and
 * works out side counts and bevels from the size. The maker calls into the shapes library, where
 * some primitives come back at unit size and are stretched by scaled(). Taper, facets and the turn
 * to an axis follow in that order. Bad sizes, point lists and axis names are reported through the
 * reader that holds the value.
 */
#include "engine/render/model_shapes.h"

#include "engine/content/field_types.h"

#include <algorithm>

namespace ys {
namespace {

/// One primitive of a model file, with the defaults that make it look right at its size.
struct Request {
    // These are references, so a Request must not outlive the reader and detail it was made from.
    // readShape() keeps all three alive during the call.
    const Reader& part;
    const Reader& value;
    const ShapeDetail& detail;

    template <class T>
    T option(std::string_view key, T fallback) const {
        return part.has(key) ? readAs<T>(part[key]) : fallback;
    }
    template <class T>
    T size() const {
        // Zero is refused as well as negative numbers: scaled() inverts a matrix made from such
        // sizes, which a zero would make impossible.
        const T size = readAs<T>(value);
        for (int i = 0; i < T::length(); ++i)
            if (size[i] <= 0) value.fail("sizes must be above 0");
        return size;
    }
    template <class T>
    std::vector<T> points(size_t least) const {
        auto list = readAs<std::vector<T>>(value);
        // Merges repeats that follow each other, before counting. A closed outline keeps its last
        // point equal to its first, which lathe() and extrusion() look for.
        list.erase(std::unique(list.begin(), list.end()), list.end());
        if (list.size() < least) value.fail("expected at least " + std::to_string(least) + " different points");
        return list;
    }
    int sides(float radius) const {
        // A group's own count wins over the steps by radius, and 3 is the least that encloses
        // anything. A radius of 0.1 gives 8 sides, and 0.5 gives 12.
        return std::max(3, detail.sides.value_or(radius < 0.05f ? 6 : radius < 0.15f ? 8 : radius < 0.8f ? 12 : 16));
    }
    shapes::Sweep sweep(float radius) const {
        const float arc = option("arc", 360.f);
        // A count chosen by the group is spent on the arc as it stands. One derived from the
        // radius is for a full turn and shrinks with the arc: radius 0.5 has 12 sides, so an arc
        // of 100 degrees gets 3.33, rounded up to 4.
        return {detail.sides ? sides(radius) : std::max(3, ceilToInt(float(sides(radius)) * arc / 360)), arc};
    }
    /// Thin boxes get none: it would not be seen, and costs 32 triangles.
    float boxBevel(Vec3 size) const {
        const float thinnest = std::min({size.x, size.y, size.z});
        // The bevel is 14% of the thinnest side, up to 0.1: a side of 0.5 gives 0.07, and the cap
        // takes over at about 0.71.
        return detail.bevel.value_or(thinnest < 0.08f ? 0 : std::min(thinnest * 0.14f, 0.1f));
    }
    float bevel() const { return detail.bevel.value_or(0); }
};

// Applies a matrix to a finished shape. It must be invertible, because normals go through the
// inverse transpose, which keeps them upright on the surface under uneven scaling.
Shape mapped(Shape shape, const glm::mat3& matrix) {
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(matrix));
    for (Shape::Point& point : shape.points) {
        point.position = matrix * point.position;
        point.normal = normalized(normalMatrix * point.normal);
    }
    // A mirroring matrix turns each triangle inside out. Swapping two of its corners makes it face
    // outwards again.
    if (glm::determinant(matrix) < 0)
        for (size_t i = 0; i < shape.indices.size(); i += 3) std::swap(shape.indices[i], shape.indices[i + 1]);
    return shape;
}

// The columns of the matrix are the stretched axes. For a shape of radius 1, the scale is
// therefore its radius along each axis, not its full width.
Shape scaled(Shape shape, Vec3 scale) {
    return mapped(std::move(shape), {Axis::right * scale.x, Axis::up * scale.y, Axis::forward * scale.z});
}

float largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

Shape box(const Request& r) {
    return shapes::box(r.size<Vec3>(), r.boxBevel(r.size<Vec3>()));
}

Shape wedge(const Request& r) {
    return shapes::wedge(r.size<Vec3>(), r.bevel());
}

// Two numbers are radius and height; three are bottom radius, height and top radius. So [0.5, 2,
// 0.3] narrows from 0.5 to 0.3 over a height of 2. The three go round the check in size(), so a
// radius of 0 is accepted there.
Shape cylinder(const Request& r) {
    const bool narrows = r.value.isArray() && r.value.size() == 3;
    const Vec3 size = narrows ? readAs<Vec3>(r.value) : Vec3(r.size<Vec2>(), r.size<Vec2>().x);
    return shapes::cylinder(size.x, size.z, size.y, r.bevel(), r.option("hole", 0.f),
                            r.sweep(std::max(size.x, size.z)));
}

Shape cone(const Request& r) {
    const auto size = r.size<Vec2>();
    return shapes::cylinder(size.x, 0, size.y, r.bevel(), 0, r.sweep(size.x));
}

Shape sphere(const Request& r) {
    // The widest radius decides the side count, so a stretched ball stays round where it is
    // largest.
    return scaled(shapes::sphere(r.sweep(largest(r.size<Vec3>()))), r.size<Vec3>());
}

Shape dome(const Request& r) {
    return scaled(shapes::dome(r.sweep(largest(r.size<Vec3>()))), r.size<Vec3>());
}

Shape rock(const Request& r) {
    // A rock has no sweep. The group's side count just picks between 20 triangles and, from 10
    // sides on, 80.
    return scaled(shapes::rock(r.option("seed", 1), r.detail.sides.value_or(0) >= 10), r.size<Vec3>());
}

Shape capsule(const Request& r) {
    const auto size = r.size<Vec2>();
    return shapes::capsule(size.x, size.y, r.sweep(size.x));
}

Shape torus(const Request& r) {
    const auto size = r.size<Vec2>();
    // The second number is the radius of the ring's own cross-section, which gets 4, 6 or 8 sides
    // by its size alone. The group's side count applies to the way round the ring.
    return shapes::torus(size.x, size.y, size.y < 0.04f ? 4 : size.y < 0.2f ? 6 : 8, r.sweep(size.x));
}

Shape lathe(const Request& r) {
    const auto profile = r.points<Vec2>(2);
    // The point farthest from the axis sets the side count, since its circle shows corners most.
    return shapes::lathe(profile, r.sweep(std::ranges::max(profile, {}, [](Vec2 p) { return p.x; }).x));
}

Shape extrude(const Request& r) {
    return shapes::extrusion(r.points<Vec2>(3), r.option("depth", 0.2f), r.bevel());
}

Shape star(const Request& r) {
    const auto size = r.size<Vec3>();
    // The three sizes are the outer radius, the inner radius and the depth. Fewer than 2 tips are
    // raised to 2, which still gives an outline of four corners.
    return shapes::star(std::max(2, r.option("tips", 5)), size.x, size.y, size.z, r.bevel());
}

Shape tube(const Request& r) {
    const Vec2 radius = r.option("radius", Vec2(0.05f));
    // The radius option holds the first and the last radius of the pipe, and the wider end sets
    // the sides for its whole length.
    return shapes::tube(r.points<Vec3>(2), radius.x, radius.y, r.sides(std::max(radius.x, radius.y)));
}

Shape quad(const Request& r) {
    return shapes::quad(r.size<Vec2>());
}

Shape plane(const Request& r) {
    // The quad stands upright and faces backwards. This matrix lays its height along forward and
    // turns its normal upwards.
    return mapped(shapes::quad(r.size<Vec2>()), {Axis::right, Axis::forward, -Axis::up});
}

Shape disc(const Request& r) {
    return shapes::disc(r.value.asFloat(), r.sweep(r.value.asFloat()));
}

// An entry of the table that ties a primitive's name in the file to the function that makes it.
struct Kind {
    std::string_view name;
    Shape (*make)(const Request&);
    bool isOutline = false; // drawn on x and y, with its depth along z
};

constexpr Kind kinds[] = {{"box", box},         {"wedge", wedge}, {"cylinder", cylinder}, {"cone", cone},
                          {"sphere", sphere},   {"dome", dome},   {"rock", rock},         {"capsule", capsule},
                          {"torus", torus},     {"lathe", lathe}, {"tube", tube},         {"extrude", extrude, true},
                          {"star", star, true}, {"quad", quad},   {"plane", plane},       {"disc", disc}};

// Returns null for an unknown name, which isShapeName() uses as its answer.
const Kind* findKind(std::string_view name) {
    const auto found = std::ranges::find(kinds, name, &Kind::name);
    return found == std::end(kinds) ? nullptr : found;
}

/// Turns a shape's own axis (y, or z for an outline) to the one named.
glm::mat3 axisTurn(const Reader& reader, bool isOutline) {
    // A leading minus is split off first, so "-x" gives the sign -1 and the letter "x".
    const std::string axis = reader.asText();
    const float sign = axis.starts_with('-') ? -1 : 1;
    const std::string letter = axis.substr(sign < 0 ? 1 : 0);
    const Vec3 x = Axis::right, y = Axis::up, z = Axis::forward;
    // The columns say where the shape's own x, y and z go. Several of these matrices mirror
    // instead of turning, which mapped() makes up for by reordering the corners. An outline takes
    // no sign, as extrusion() makes its two faces mirror images.
    if (letter == "x") return isOutline ? glm::mat3(z, y, x) : glm::mat3(y, x * sign, z);
    if (letter == "y") return isOutline ? glm::mat3(x, z, y) : glm::mat3(x, y * sign, z);
    if (letter == "z") return isOutline ? glm::mat3(x, y, z) : glm::mat3(x, z * sign, y);
    reader.fail(R"(expected "x", "y" or "z", with a "-" for the opposite way)");
}

} // namespace

bool isShapeName(std::string_view key) {
    return findKind(key) != nullptr;
}

bool isShapeOption(std::string_view key) {
    constexpr std::string_view options[] = {"axis", "arc", "hole", "depth", "radius", "tips", "seed", "taper", "lean"};
    return std::ranges::find(options, key) != std::end(options);
}

// The name must have passed isShapeName(), because the lookup is dereferenced without a test.
Shape readShape(const Reader& part, std::string_view name, const ShapeDetail& detail) {
    const Kind& kind = *findKind(name);
    const Reader value = part[name];
    const Request request{part, value, detail};
    Shape shape = kind.make(request);
    // Either option is enough, with the other at its neutral value. This comes before the turn, so
    // both work along the shape's own y, whatever axis it ends up on.
    if (part.has("taper") || part.has("lean"))
        shape.taper(request.option("taper", Vec2(1)), request.option("lean", Vec2(0)));
    // Flat normals are taken from the corners as they stand after tapering.
    if (detail.flat) shape.facet();
    return part.has("axis") ? mapped(std::move(shape), axisTurn(part["axis"], kind.isOutline)) : shape;
}

} // namespace ys
