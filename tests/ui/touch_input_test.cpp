/*
 * Feeds touches to the input layer and steps the engine to see what the pointer, the joystick and
 * its hint make of them. A touch takes effect in the next frame, so a test feeds, steps and then
 * checks. What is reported depends on the frames before, so the calls within a test can't be
 * reordered.
 */
#include "engine/input/input.h"
#include "support/engine_fixture.h"
#include "ui/input/cross_input.h"
#include "ui/input/joystick_tutorial.h"
#include "ui/input/virtual_joystick.h"

namespace ys {
namespace {

class TouchInput : public EngineTest {
protected:
    // beginFrame comes before the step, so that the components see the touches of this frame and
    // not of the last.
    void touchFrame() {
        InputFeed::beginFrame();
        step();
    }
};

TEST_F(TouchInput, OnlyTheFirstTouchCounts) {
    // Each call steps a frame and then answers down, held and up in that order, so it is called
    // once for each frame that is expected.
    const auto answers = [&] {
        touchFrame();
        return std::array{CrossInput::GetMouseButtonDown(), CrossInput::GetMouseButton(),
                          CrossInput::GetMouseButtonUp()};
    };
    InputFeed::touchDown(0, {10, 20});
    EXPECT_EQ(answers(), (std::array{true, false, false}));
    // The second finger brings no new down and does not move the pointer, which stays at 10, 20.
    InputFeed::touchDown(1, {50, 60});
    EXPECT_EQ(answers(), (std::array{false, true, false}));
    EXPECT_EQ(CrossInput::mousePosition(), Vec3(10, 20, 0));
    InputFeed::cancelAll();
    EXPECT_EQ(answers(), (std::array{false, false, true}));
    // The up lasts for one frame, and with no touch left the position falls back to zero.
    EXPECT_EQ(answers(), (std::array{false, false, false}));
    EXPECT_EQ(CrossInput::mousePosition(), Vec3());
}

TEST_F(TouchInput, TheJoystickReportsTheDragAndFollowsAFarOne) {
    const auto canvas = spawn(R"({"Canvas": {}, "children": [{"RectTransform": {"anchor": "stretch"},
        "Image": {"raycastTarget": true}, "EventTrigger": {},
        "VirtualJoystick": {"parent": ".", "joystick": "Base", "joystickInside": "Base/Knob", "followDistanceScreenRatio": 0.25},
        "children": [{"name": "Base", "Image": {}, "children": [{"name": "Knob", "Image": {}}]}]}]})");
    const auto stick = canvas->getComponentInChildren<VirtualJoystick>();
    const auto knob = canvas->findDescendant("Knob");
    // The offset counts from the first touch at 500, 500, not from the last move, so the drags
    // below do not add up.
    const auto dragTo = [&](Vec2 offset) {
        InputFeed::touchMove(0, Vec2(500) + offset);
        touchFrame();
        return Vec2(knob->localPosition());
    };
    step();
    InputFeed::touchDown(0, Vec2(500));
    touchFrame();
    EXPECT_TRUE(CrossInput::IsPointerOverUI());
    EXPECT_EQ(knob->position(), Vec3(500, 500, 0));

    // A drag of 100 moves the knob by 54, its limit; the drags of 20 and 30 stay under that and
    // move it in full.
    EXPECT_EQ(dragTo({0, 100}), Vec2(0, 54));
    EXPECT_FLOAT_EQ(stick->angle, 90);
    EXPECT_EQ(dragTo({20, 0}), Vec2(20, 0));
    // The knob follows the finger inside the dead zone too, but the stick becomes active somewhere
    // between 20 and 30.
    EXPECT_EQ(stick->state, VirtualJoystickState::DEAD_ZONE);
    EXPECT_EQ(dragTo({30, 0}), Vec2(30, 0));
    EXPECT_EQ(stick->state, VirtualJoystickState::ACTIVE);
    // The finger is now at x 820. The stick's start may lag behind it by 270, which is 0.25 of
    // 1080, so it is drawn along to 820 - 270 = 550.
    dragTo({320, 0});
    EXPECT_EQ(stick->startPosition, Vec2(550, 500));

    InputFeed::touchUp(0, {820, 500});
    touchFrame();
    EXPECT_EQ(stick->state, VirtualJoystickState::INACTIVE);
    EXPECT_FALSE(knob->activeInHierarchy());
}

TEST_F(TouchInput, AHeldTouchClosesTheHintOnlyAfterItsLeastTime) {
    const auto object = spawn(R"({"RectTransform": {"size": [400, 200]}, "CanvasGroup": {},
        "JoystickTutorial": {"background": ".", "hand": "Hand", "canvasGroup": ".", "minShowDuration": 1},
        "children": [{"name": "Hand", "RectTransform": {}}]})");
    const auto hint = object->getComponent<JoystickTutorial>();
    // The JSON does not ask for an inactive object, so the hint has hidden itself.
    EXPECT_FALSE(object->activeSelf());
    InputFeed::touchDown(0, {1, 1});
    touchFrame();
    hint->show();
    // The finger has been down since before the hint showed. At 1.3 s the hint is still active,
    // though its minShowDuration is 1, and by 1.8 s it has closed, so the least time does not
    // simply count from show().
    stepSeconds(1.3f);
    EXPECT_EQ(hint->state, JoystickTutorialState::ACTIVE);
    stepSeconds(0.5f);
    EXPECT_EQ(hint->state, JoystickTutorialState::CLOSED);
    EXPECT_FALSE(object->activeSelf());
}

} // namespace
} // namespace ys
