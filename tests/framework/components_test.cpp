/*
 * Spawns small JSON objects and runs framework components against the real engine: contact
 * forwarding, scene transitions, image helpers, the view angle, the animator wrapper and camera
 * utilities. Each test builds its own objects, steps until the effect is due and reads the result
 * from the engine component underneath.
 */
#include "engine/canvas/image.h"
#include "engine/content/content.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "framework/events/contact_forwarding.h"
#include "framework/loading/transition_scene_manager.h"
#include "framework/util/animator_component.h"
#include "framework/util/camera_helpers.h"
#include "framework/util/ui_components.h"
#include "platform/window.h"
#include "support/engine_fixture.h"

namespace ys {
namespace {

using FrameworkComponentTest = EngineTest;

TEST_F(FrameworkComponentTest, ContactsOfAChildReachItsAncestorsOnly) {
    spawn(R"({"Dispatcher": {}})");
    const auto parent =
        spawn(R"({"children": [{"BoxCollider": {"isTrigger": true}, "TriggerArea": {}, "CollisionListener": {}}]})");
    std::string heard;
    // The trigger sits on the child, and the listeners on its parent and on an unrelated object.
    // One contact gives the tag from the first event and the plus from the second, and the
    // stranger hears nothing.
    EventBus::add(TriggerArea::DefaultEnterEvent, *parent,
                  [&](Handle<Collider> other) { heard += other->object().tag(); });
    EventBus::add(Events::ON_TRIGGER_ENTER, *parent, [&] { heard += "+"; });
    EventBus::add(Events::ON_TRIGGER_ENTER, *spawn("{}"), [&] { heard += "stranger"; });
    spawn(R"({"tag": "Bullet", "BoxCollider": {}, "RigidBody": {"isKinematic": true}})");
    step(5);
    EXPECT_EQ(heard, "Bullet+");
}

TEST_F(FrameworkComponentTest, TheSecondLoaderReplacesAllScenesAndStartsItsBarAtZero) {
    for (const char* name : {"scenes/GameScene", "scenes/Extra", "scenes/Next"})
        Content::provide(name, R"({"children": []})");
    // The one object named Bar serves as container, bar and text at once, and the agent sits on
    // the loader's own object.
    Content::provide("scenes/Start", R"({"children": [{"TransitionSceneManager": {"_transitionAgent": "."},
        "TransitionAgent": {"_container": "Bar", "_loadingBar": "Bar", "_progressText": "Bar"},
        "children": [{"name": "Bar", "Image": {}, "Text": {}}]}]})");
    Scenes::load("Start");
    step(6);
    const auto loader = TransitionSceneManager::instance();
    EXPECT_EQ(Scenes::active().name(), "GameScene");
    loader->addScene("Extra");
    // The repeated request only leaves a message in the log and does not add the scene twice.
    loader->addScene("Extra");
    step(2);
    EXPECT_EQ(log.count("already loaded."), 1);

    const auto slow = DefaultTransition::defaultTransition();
    slow->waitForSecAfterTransitionIn = 0.2f;
    loader->pushScene("Next", slow);
    // Sent while the slow transition is still under way, this must not replace or follow it: Next
    // is the only scene left at the end.
    loader->pushScene("Extra");
    step(8);
    // The first load had already filled the bar, so a low value shows that it began again from
    // zero.
    const float fill = loader->getComponentInChildren<Image>()->fillAmount();
    EXPECT_TRUE(fill > 0 && fill < 0.4f) << fill;
    step(12);
    EXPECT_TRUE(Scenes::find("Next") && !Scenes::find("Extra") && !Scenes::find("GameScene") && !Scenes::find("Start"));
    // The loader outlives the scene it came from, but its bar does not.
    EXPECT_FALSE(loader->getComponentInChildren<Image>());
}

TEST_F(FrameworkComponentTest, ImagesAreFlippedAndFitted) {
    const auto image = spawn(R"({"RectTransform": {"size": [200, 100]}, "Image": {"sprite": "loading/dial"},
        "UIAspectRatioFitter": {}, "UIAnimator": {"_image": ".", "_sprites": ["loading/hand", "loading/cloud"],
        "_animationCompleteTime": 0.2, "_loop": false}})")
                           ->getComponent<Image>();
    // The fitter shrinks the 200 wide rectangle to 100 to match the sprite's proportions. The
    // animator has already replaced the initial sprite with its own first one.
    EXPECT_EQ(image->rectTransform().size(), Vec2(100, 100));
    EXPECT_EQ(image->sprite().name(), "loading/hand");
    stepSeconds(0.3f);
    // Without looping the animation rests on its last sprite. Valid frames are 0 and 1, so 2
    // throws.
    EXPECT_EQ(image->sprite().name(), "loading/cloud");
    EXPECT_THROW(image->getComponent<UIAnimator>()->setFrame(2), std::out_of_range);
}

TEST_F(FrameworkComponentTest, TheFieldOfViewFollowsTheScreen) {
    for (const auto& [height, degrees] : {std::pair{2340, 65}, {1920, 60}}) {
        Screen::setWindowSize(1080, height);
        // Spawned after the window size is set, so the controller meets the new proportions when
        // it starts. A taller screen gets the wider angle.
        const auto camera = spawn(R"({"Camera": {}, "FOVController": {}})");
        EXPECT_EQ(camera->getComponent<Camera>()->fieldOfView, degrees);
        camera->destroyImmediately();
    }
}

TEST_F(FrameworkComponentTest, AWrappedAnimatorRestsAtItsStartAndKeepsOneTrigger) {
    const auto figure = spawn(R"({"AnimatorComponent": {"_animator": "."},
        "Animator": {"controller": {"type": "AnimatorController", "states": {"idle": {},
            "walk": {"clip": {"tracks": {"Arm": {"ease": "Linear", "position": [0, [0, 0, 2]]}}}}}}},
        "children": [{"name": "Arm"}]})");
    const auto wrapper = figure->getComponent<AnimatorComponent>();
    wrapper->playAnimation("walk");
    step(30);
    ASSERT_GT(figure->child(0).position().z, 0.5f);
    wrapper->stopAnimation();
    step(30);
    // Stopping returns the arm to the start of the clip instead of freezing it where it was.
    EXPECT_EQ(figure->child(0).position().z, 0);
    wrapper->resumeAnimation();
    step(30);
    EXPECT_GT(figure->child(0).position().z, 0.5f);

    wrapper->setTrigger("Jump");
    // Setting a second trigger clears the first, so at most one is pending.
    wrapper->setTrigger("Run");
    EXPECT_FALSE(wrapper->animator()->getBool("Jump"));
    EXPECT_TRUE(wrapper->animator()->getBool("Run"));
}

TEST_F(FrameworkComponentTest, ACameraIsCapturedMeasuredAndAimedThrough) {
    // The picture needs a graphics context, so the offscreen window must exist before it is taken
    // and stay alive for the whole test.
    const Window window(Window::Kind::Offscreen, {54, 96});
    Screen::setWindowSize(54, 96);
    const auto camera = spawn(R"({"Camera": {}})")->getComponent<Camera>();
    // It fills the upper half of the view.
    spawn(R"({"MeshRenderer": {"model": {"quad": 40, "glow": 1}, "tint": "#ff0000"}})")->setPosition({0, 20, 5});
    const SpritePixels picture = Utils::getScreenshot(*camera);
    EXPECT_GT(picture.rgba.at(0), 250);
    EXPECT_LT(picture.rgba.at(1), 5);

    float ratio = 0;
    const Color corner{float(picture.rgba[0]) / 255, float(picture.rgba[1]) / 255, float(picture.rgba[2]) / 255, 1};
    // The search runs as a task over several frames and reports through the callback, so the
    // picture and the ratio must outlive the steps below. The red quad covers the upper half, so
    // about half the samples match the corner's colour.
    startTask(RenderTextureHelper::getMatchRatio(picture, 0.1f, corner, 4, [&](float found) { ratio = found; }));
    step(20);
    EXPECT_NEAR(ratio, 0.5f, 0.06f);

    // The plane faces along z and passes through z = 5. The ray through the middle of the screen
    // meets it straight ahead.
    const Vec3 hit = PhysicsHelper::raycastPlane({{0, 0, 1}, {0, 0, 5}}, Screen::size() / 2.f);
    EXPECT_LT(glm::distance(hit, Vec3(0, 0, 5)), 1e-3f);
}

} // namespace
} // namespace ys
