/*
 * Builds meshes from JSON model descriptions and checks their volume, bounds, colours and error
 * messages. The shapes are measured through results that can be worked out by hand, so the tests
 * do not depend on how the triangles are laid out. Included models are first provided under a
 * name, then referred to by it.
 */
#include "engine/content/content.h"
#include "engine/content/field_types.h"
#include "engine/render/model.h"

#include <gtest/gtest.h>

namespace ys {
namespace {

MeshRef model(std::string_view json) {
    return readAs<MeshRef>(Document::parse(json, "test.json").root());
}

/// Right only for a closed mesh whose triangles all face outwards.
float volumeOf(const Mesh& mesh) {
    float volume = 0;
    // The point (3, 5, 7) cancels out when the normals sum to zero, as on a closed mesh, so a gap
    // shows up as a wrong volume. The sixth needs normals as long as twice their triangle's area.
    for (const Vec4& plane : mesh.planes) volume += (glm::dot(Vec3(plane), Vec3(3, 5, 7)) - plane.w) / 6;
    return volume;
}

void expectBounds(std::string_view json, Vec3 min, Vec3 max) {
    const Bounds bounds = model(json)->bounds;
    EXPECT_LT(glm::distance(bounds.min, min) + glm::distance(bounds.max, max), 1e-3f) << json;
}

TEST(Model, SolidsAreClosedAndFaceOutwards) {
    // A taper of 0 makes a pyramid, 27 / 3 = 9. The mirrored box must have its triangles turned
    // round, or the two volumes would cancel to 0. The torus has an eight-sided section, of area
    // 0.7071 at radius 0.5, times 4 pi around.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3], "bevel": 0})", 6},
        {R"({"box": 2, "bevel": 0.5})", 17.f / 3},
        {R"({"box": 3, "bevel": 0, "taper": 0})", 9},
        {R"({"box": 1, "bevel": 0, "at": [2, 0, 0], "mirror": "x"})", 2},
        {R"({"wedge": [1, 2, 3]})", 3},
        {R"({"cylinder": [1, 2], "hole": 0.5, "axis": "-z", "sides": 64})", 1.5f * pi},
        {R"({"cone": [1, 3], "axis": "x", "sides": 64, "flat": true})", pi},
        {R"({"sphere": [1, 2, 3], "sides": 64})", 8 * pi},
        {R"({"dome": 1, "sides": 64})", 2 * pi / 3},
        {R"({"capsule": [1, 3], "sides": 64})", 7 * pi / 3},
        {R"({"torus": [2, 0.5], "sides": 64})", 4 * pi * 0.7071f},
        {R"({"lathe": [[1, 2], [1, 0]], "sides": 64})", 2 * pi},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0]], "depth": 2, "axis": "x"})",
         10},
        {R"({"tube": [[0, 0, 0], [1, 0, 0], [2, 0, 0]], "radius": 1, "sides": 64})", 2 * pi},
    };
    // One percent leaves room for the 64 sides, which lose about 0.16% of a circle's area.
    for (const auto& [json, volume] : cases) EXPECT_NEAR(volumeOf(*model(json)), volume, volume * 0.01f) << json;
}

TEST(Model, PlacesParts) {
    // "on" sets the lowest point after turning: the length of 4 now stands upright, from 5 to 9.
    expectBounds(R"({"box": [1, 2, 4], "on": [1, 5, 0], "rot": [90, 0, 0]})", {0.5f, 5, -1}, {1.5f, 9, 1});
    expectBounds(R"({"cone": [1, 4], "axis": "z", "sides": 4})", {-1, -1, -2}, {1, 1, 2});
    // Three repeats put centres at z 0, 5 and 10, so the far side is at 11.
    expectBounds(R"({"box": 2, "at": [2, 0, 0], "repeat": [3, [0, 0, 5]], "mirror": "x"})", {-3, -1, -1}, {3, 1, 11});
    expectBounds(R"({"box": 2, "at": [0, 3, 0], "ring": [4, "z"]})", {-4, -4, -1}, {4, 4, 1});
    // The copies replace the box at the origin, and the shadow does not widen the bounds.
    expectBounds(R"({"scale": 2, "parts": [{"box": 1, "copies": [[1, 0, 0]]}, {"shadow": 9}]})", {1, -1, -1},
                 {3, 1, 1});
}

TEST(Model, IncludesWithOtherColours) {
    Content::provide("models/test/tile", R"({"colors": {"main": "#0000ff"}, "plane": 1, "color": "main*0.5"})");
    const MeshRef mesh = model(R"([{"model": "test/tile"},
                                   {"model": "test/tile", "recolor": {"main": "#ff0000/0.2"}, "slot": 1}])");
    ASSERT_EQ(mesh->parts.size(), 2u);
    EXPECT_EQ(mesh->vertices.front().color, glm::u8vec4(0, 0, 128, 255));
    // The new colour replaces "main" before the halving, which leaves alpha alone: 255 * 0.5
    // rounds to 128, and 0.2 of 255 is 51.
    EXPECT_EQ(mesh->vertices.back().color, glm::u8vec4(128, 0, 0, 51));
    EXPECT_TRUE(mesh->parts[1].transparent && !mesh->parts[0].transparent);
    EXPECT_EQ(mesh->slotCount(), 2);
}

TEST(Model, MistakesNameTheirPlace) {
    // This model includes itself, so building it must end in an error instead of endless
    // recursion.
    Content::provide("models/test/loop", R"([{"model": "test/loop"}])");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"parts": [{"box": 1}, {"box": 1, "colour": "red"}]})", "parts[1].colour: unknown"},
        {R"({"box": 1, "color": "reed"})", "color: unknown colour"},
        {R"({"box": 1, "sphere": 1})", "one thing"},
        {R"({"sphere": 0})", "sphere: sizes"},
        {R"({"extrude": [[0, 0], [1, 1], [1, 1]]})", "at least 3"},
        {R"({"model": "test/none"})", "model: there is no model"},
        {R"("test/loop")", "includes itself"},
    };
    for (const auto& [json, message] : cases) {
        try {
            model(json);
            ADD_FAILURE() << json;
        } catch (const ContentError& error) {
            // Only part of the message is compared, chiefly the path to the mistake, so the rest
            // of the wording may change.
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace ys
