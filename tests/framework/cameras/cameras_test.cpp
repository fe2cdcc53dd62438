/*
 * Sets up two virtual cameras, one following a player and one fixed, and checks where the real
 * camera ends up. The manager picks the active virtual camera by type, and the brain on the eye
 * object turns that choice into a blend, a damped follow or a cut.
 */
#include "engine/camera/camera_brain.h"
#include "engine/camera/impulse_source.h"
#include "engine/render/camera.h"
#include "framework/cameras/base_camera_manager.h"
#include "framework/cameras/velno_virtual_camera.h"
#include "support/engine_fixture.h"

namespace ys {
namespace {

class Cameras : public EngineTest {
protected:
    void SetUp() override {
        stage = spawn(R"({"children": [
          {"name": "Player", "ImpulseSource": {}},
          {"name": "Eye", "Camera": {}, "CameraBrain": {"blendTime": 1}},
          {"name": "Runner", "VelnoVirtualCamera": {"_type": "Runner", "_virtualCamera": "."},
           "VirtualCamera": {"priority": 20, "follow": "Player", "followOffset": [0, 8, -10], "damping": [1, 0, 0]}},
          {"name": "Main", "VelnoVirtualCamera": {"_type": "Main", "_virtualCamera": "."}, "position": [0, 2, -10],
           "VirtualCamera": {"priority": 10, "fieldOfView": 40}}]})");
        eye = stage->find("Eye");
        manager = stage->addComponent<BaseCameraManager<CameraType>>();
        manager->initalize();
        step(3);
    }

    Handle<SceneObject> stage, eye;
    Handle<BaseCameraManager<CameraType>> manager;
};

TEST_F(Cameras, TheHighestPriorityStartsAndASwitchBlends) {
    EXPECT_FALSE(stage->find("Main")->activeSelf());
    // The player stands at the origin, so the follow offset itself is the position.
    EXPECT_EQ(eye->position(), Vec3(0, 8, -10));

    manager->switchCamera(CameraType::Main);
    EXPECT_FALSE(stage->find("Runner")->activeSelf());
    stepSeconds(0.5f);
    // Asking again for the current camera must not restart the blend. Halfway, y is (8 + 2) / 2 =
    // 5 and the view angle (60 + 40) / 2 = 50, and 1.1 s in total is enough to finish.
    manager->switchCamera(CameraType::Main);
    EXPECT_NEAR(eye->position().y, 5, 0.01);
    EXPECT_NEAR(eye->getComponent<Camera>()->fieldOfView, 50, 0.01);
    stepSeconds(0.6f);
    EXPECT_EQ(eye->position(), Vec3(0, 2, -10));
}

TEST_F(Cameras, AMissingTypeThrowsWithItsName) {
    // No camera of this type is on the stage. The error is caught and logged, and the current
    // camera stays on.
    safely([&] { manager->switchCamera(CameraType::MetaBattle); });
    EXPECT_NE(log.takeProblems().find("Type: 'MetaBattle' could not be found"), std::string::npos);
    EXPECT_TRUE(stage->find("Runner")->activeSelf());
}

TEST_F(Cameras, EachAxisHasItsOwnDampingAndACutSkipsIt) {
    stage->find("Player")->setPosition({4, 0, 50});
    stepSeconds(0.5f);
    // With a damping of 1, half a second covers nine tenths of the way to 4. The undamped z is at
    // 50 - 10 = 40 already.
    EXPECT_NEAR(eye->position().x, 3.6, 0.01);
    EXPECT_FLOAT_EQ(eye->position().z, 40);
    manager->cameraBrain()->cut();
    step();
    EXPECT_FLOAT_EQ(eye->position().x, 4);
}

TEST_F(Cameras, AnImpulseShakesTheViewAndLeavesNoTrace) {
    const Vec3 rest = eye->position();
    stage->getComponentInChildren<ImpulseSource>()->generateImpulse();
    step();
    EXPECT_GT(glm::distance(eye->position(), rest), 0.05);
    stepSeconds(0.5f);
    EXPECT_EQ(eye->position(), rest);
}

} // namespace
} // namespace ys
