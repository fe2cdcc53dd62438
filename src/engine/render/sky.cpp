/*
 * Builds one mesh of directions from the eye: first a fully transparent dome, then the clouds,
 * which lie over it in the same builder. The first call of mesh() shapes it from cloudCount and
 * cloudColor and keeps it, so later changes to those two leave it as it was. The other fields do
 * not enter it.
 */
#include "engine/render/sky.h"

#include "engine/content/fields.h"
#include "engine/render/mesh.h"

namespace ys {
namespace {

/// Angles in radians: round from +z, and up from the horizon.
Vec3 direction(Vec2 angles) {
    return {std::sin(angles.x) * std::cos(angles.y), std::sin(angles.y), std::cos(angles.x) * std::cos(angles.y)};
}

void addDome(MeshBuilder& builder) {
    // The 25th column repeats the first direction, so 24 steps of 15 degrees close the ring
    // without wrapping an index.
    constexpr std::uint32_t columns = 25;
    const Paint clear{.color = Color{}.withAlpha(0)};
    bool firstRow = true;
    for (const float elevation : {-90.f, -30.f, 0.f, 2.f, 4.f, 7.f, 10.f, 14.f, 19.f, 25.f, 35.f, 55.f, 90.f}) {
        for (std::uint32_t column = 0; column < columns; ++column) {
            const Vec2 angles(2 * pi * float(column) / (columns - 1), glm::radians(elevation));
            const std::uint32_t at = builder.addVertex(direction(angles), {}, clear);
            // Both triangles need a row below and a column to the left: vertex 26 makes 26, 25, 0
            // and 26, 0, 1.
            if (firstRow || column == 0) continue;
            builder.addTriangle(at, at - 1, at - 1 - columns);
            builder.addTriangle(at, at - 1 - columns, at - columns);
        }
        firstRow = false;
    }
}

/// A heap of round puffs on a flat base, which melts into the sky towards its underside.
void addCloud(MeshBuilder& builder, Vec2 base, float size, bool flipped, Color color) {
    struct Puff {
        float x, y, radius;
    };
    constexpr Puff puffs[] = {
        {-1.55f, 0.3f, 0.36f}, {-0.92f, 0.46f, 0.58f}, {0, 0.68f, 0.82f}, {0.92f, 0.4f, 0.56f}, {1.5f, 0.24f, 0.32f}};
    constexpr std::uint32_t rimPoints = 18;
    const auto add = [&](Vec2 point) {
        point = {flipped ? -point.x : point.x, std::max(point.y, 0.06f)};
        // The clamp puts the flat base at 0.06, where the factor is about 0.67; the highest rim
        // point, near 1.49, gets 0.99, so a puff stays just short of the colour's own alpha.
        const Paint paint{.color = color.withAlpha(color.a * (0.66f + 0.22f * point.y))};
        return builder.addVertex(direction(base + point * size * Vec2(1, 0.85f)), {}, paint);
    };
    for (const auto& [x, y, radius] : puffs) {
        const std::uint32_t center = add({x, y});
        for (std::uint32_t i = 0; i < rimPoints; ++i) {
            const float angle = 2 * pi * float(i) / rimPoints;
            add(Vec2(x, y) + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
        // Relies on the rim points following their centre directly in the builder; the modulo
        // joins point 17 back to point 0.
        for (std::uint32_t i = 0; i < rimPoints; ++i)
            builder.addTriangle(center, center + 1 + i, center + 1 + (i + 1) % rimPoints);
    }
}

} // namespace

REGISTER(Sky);

void Sky::fields(Fields& f) {
    f("zenith", zenith)("horizon", horizon)("spread", spread)("cloudColor", cloudColor)("cloudCount", cloudCount);
    f("hazeStart", hazeStart)("hazeEnd", hazeEnd);
    f("toSun", toSun)("sunColor", sunColor)("skyLight", skyLight)("groundLight", groundLight);
}

const Mesh& Sky::mesh() const {
    if (_mesh) return *_mesh;
    MeshBuilder builder;
    addDome(builder);
    for (int i = 0; i < cloudCount; ++i) {
        // Steps of the golden ratio scatter evenly, and leave the game's random numbers alone.
        const float height = repeat(float(i) * 0.618f + 0.1f, 1), size = repeat(float(i) * 0.382f + 0.7f, 1);
        // Even steps round the horizon, roughly 2 to 11 degrees up. With a cloudCount of 0 the
        // division is never reached.
        const Vec2 base(2 * pi * (float(i) + 0.25f) / float(cloudCount), lerp(0.035f, 0.19f, height));
        addCloud(builder, base, 0.02f + 0.016f * height + 0.012f * size, i % 3 == 0, cloudColor);
    }
    return *(_mesh = builder.build());
}

} // namespace ys
