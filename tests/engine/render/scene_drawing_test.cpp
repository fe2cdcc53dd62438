/*
 * Checks what the renderers hand to a DrawList, and the camera, material and smoothing rules
 * around it, from numbers instead of pixels. The drawing tests spawn boxes, collect them once into
 * the list and read its batches, indices and vertices. Boxes have a side of 1 and no bevel, so one
 * at depth 20 shows its near face at 19.5, and a vertex's z tells which box it came from.
 */
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/smoothing_choice.h"
#include "support/engine_fixture.h"

namespace ys {
namespace {

class SceneDrawing : public EngineTest {
protected:
    // `fields` is pasted after a comma, so it must hold at least one JSON member and no comma at
    // its end.
    static Handle<MeshRenderer> spawnMesh(const std::string& fields, Vec3 position = {0, 0, 20}) {
        const auto object = spawn(R"({"MeshRenderer": {"model": {"box": 1, "bevel": 0}, )" + fields + "}}");
        object->setPosition(position);
        return object->getComponent<MeshRenderer>();
    }

    // The list is filled between begin and finish, and the tests read it after that.
    void collect() {
        list.begin(View({}, {}, {}, 1));
        for (Renderer* renderer : Renderer::all()) renderer->collect(list);
        list.finish();
    }

    DrawList list;
};

TEST_F(SceneDrawing, WhatIsSeenSharesOneBatchAndTheRestIsLeftOut) {
    for (int i = 0; i < 200; ++i) spawnMesh(R"("tint": "red")")->material()->setFloat("_HitLerp", float(i) / 200);
    // A negative scale turns the winding of the triangles around, yet the near face must be the
    // one that is kept.
    spawnMesh(R"("material": "gold")")->object().setLocalScale({-1, 1, 1});
    spawnMesh(R"("tint": "red")", {0, 0, -20});
    spawnMesh(R"("tint": "red")", {50, 0, 20});
    spawnMesh(R"("tint": "red")")->setEnabled(false);
    spawnMesh(R"("tint": "red")")->object().setLocalScale(0);
    spawnMesh(R"("tint": "red")")->object().destroyImmediately();
    collect();
    ASSERT_EQ(list.batches().size(), 1u);
    // 206 boxes were spawned and the last five must be missing: behind the view, beside it,
    // disabled, scaled to nothing and destroyed. A face is two triangles, so 6 indices.
    EXPECT_EQ(list.indices().size(), 201u * 6); // the near face of each
    for (const Vertex& vertex : list.vertices()) ASSERT_EQ(vertex.position.z, 19.5f);
}

TEST_F(SceneDrawing, TransparentThingsComeLastFromFarToNear) {
    spawnMesh(R"("tint": "red/0.5")", {0, 0, 10});
    spawnMesh(R"("material": "force_field")", {0, 0, 20});
    spawnMesh(R"("material": {"blend": "Additive"})", {0, 0, 30});
    spawnMesh(R"("tint": "red")", {0, 0, 5});
    collect();
    std::vector<float> depths;
    // Looks up the first vertex of a batch through its first index. The opaque box at 5 gives 4.5
    // and comes first, though it was spawned last.
    for (const auto& batch : list.batches()) depths.push_back(list.vertices()[list.indices()[batch.first]].position.z);
    EXPECT_EQ(depths, (std::vector{4.5f, 29.5f, 19.5f, 9.5f}));
}

TEST_F(SceneDrawing, OwnMaterialsLeaveTheSharedOneAndCopiesAlone) {
    const auto original = spawnMesh(R"("material": "cracked")");
    EXPECT_EQ(original->sharedMaterial(), loadMaterial("cracked"));
    const MaterialRef own = original->material();
    own->setFloat("_Value", 0.5f);
    const auto copy = instantiate(original);
    // Changed after copying: the copy must keep the 0.5 it was made with, and the shared material
    // its 0.
    own->setFloat("_Value", 1);
    EXPECT_EQ(loadMaterial("cracked")->getFloat("_Value"), 0);
    EXPECT_EQ(copy->material()->getFloat("_Value"), 0.5f);

    original->setAllMaterials(loadMaterial("gold"));
    original->setMaterial(own);
    EXPECT_EQ(original->material(), own);
}

TEST_F(SceneDrawing, CameraMapsBetweenWorldAndScreen) {
    const auto camera = spawn(R"({"position": [1, 8, -9], "Camera": {"fieldOfView": 90}})")->getComponent<Camera>();
    spawn(R"({"Camera": {"main": false}})");
    EXPECT_EQ(Camera::main().get(), camera.get());
    // The point is 1 right, 5 up and 10 ahead of the camera. On a screen of 1080 by 1920 that
    // gives 540 + 960 * 0.1 = 636 and 960 + 960 * 0.5 = 1440, with the depth as z.
    EXPECT_LT(glm::distance(camera->worldToScreenPoint({2, 13, 1}), {636, 1440, 10}), 0.01f);

    camera->object().setEulerAngles({25, 40, 5});
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 world(4, 2, 3), screen = camera->worldToScreenPoint(world);
        EXPECT_LT(glm::distance(camera->screenToWorldPoint(screen), world), 1e-3f);
        const Ray ray = camera->screenPointToRay(screen);
        EXPECT_LT(glm::distance(normalized(world - ray.origin), ray.direction), 1e-3f);
    }
    camera->setEnabled(false);
    EXPECT_FALSE(Camera::main());
}

TEST_F(SceneDrawing, SmoothingSurvivesAHitchButNotASlowMachine) {
    // One choice lives through all the calls, so their order matters: frames of 10 ms keep
    // smoothing on, but once it is off, 7 ms is not enough to bring it back and 3 ms is.
    SmoothingChoice choice;
    const auto smoothAfter = [&](int frames, float milliseconds) {
        for (int i = 0; i < frames; ++i) choice.recordFrame(milliseconds);
        return choice.smooth();
    };
    EXPECT_TRUE(smoothAfter(3, 200));
    EXPECT_TRUE(smoothAfter(100, 10));
    EXPECT_FALSE(smoothAfter(20, 20));
    EXPECT_FALSE(smoothAfter(1000, 7));
    EXPECT_TRUE(smoothAfter(1000, 3));
}

} // namespace
} // namespace ys
