/*
 * Feeds touches, keys, text and wheel turns into InputFeed and reads them back through Input. What
 * is fed becomes visible at the next beginFrame, so a test feeds first, begins a frame, then
 * looks. The state is shared by the whole process, which is why the fixture resets it before each
 * test. The last test checks how Screen fits its picture into a window.
 */
#include "engine/input/input.h"

#include "engine/core/enums.h"
#include "engine/input/screen.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ys {
namespace {

class InputTest : public testing::Test {
protected:
    InputTest() { InputFeed::reset(); }

    /// Begins a frame and lists its touches as "finger phase x delta".
    static std::string nextFrame() {
        InputFeed::beginFrame();
        std::string text;
        for (const Touch& touch : Input::touches())
            text += fmt::format("{} {} {} {};", touch.fingerId, enumName(touch.phase), touch.position.x,
                                touch.deltaPosition.x);
        return text;
    }
};

TEST_F(InputTest, TouchesGoThroughTheirPhasesInTheOrderTheyBegan) {
    InputFeed::touchDown(1, {10, 0});
    InputFeed::touchMove(5, {1, 1});                  // never went down
    InputFeed::touchDown(Input::fingerCount, {2, 2}); // beyond the fingers followed
    InputFeed::touchDown(-1, {3, 3});
    EXPECT_EQ(nextFrame(), "1 Began 10 0;");
    InputFeed::touchMove(1, {12, 0});
    // Moves within one frame merge: from 10 to 15 gives a single delta of 5.
    InputFeed::touchMove(1, {15, 0});
    InputFeed::touchDown(0, {50, 0});
    EXPECT_EQ(nextFrame(), "1 Moved 15 5;0 Began 50 0;");
    InputFeed::touchUp(1, {16, 0});
    EXPECT_EQ(nextFrame(), "1 Ended 16 1;0 Stationary 50 0;");
    InputFeed::cancelAll();
    // The finger is already cancelled, so this late release changes neither its phase nor its
    // position of 50.
    InputFeed::touchUp(0, {70, 0});
    EXPECT_EQ(nextFrame(), "0 Canceled 50 0;");
    EXPECT_EQ(nextFrame(), "");
}

TEST_F(InputTest, ADoubleTapWithinOneFrameLosesNothing) {
    for (const float x : {1.f, 2.f}) {
        InputFeed::touchDown(0, {x, 0});
        InputFeed::touchUp(0, {x, 0});
        InputFeed::key(Key::P, true);
        InputFeed::key(Key::P, false);
    }
    // A frame shows one step of a finger or key, so two taps fed at once unfold over four frames.
    // The first finger also drives the mouse button.
    for (const int x : {1, 2}) {
        EXPECT_EQ(nextFrame(), fmt::format("0 Began {} 0;", x));
        EXPECT_TRUE(Input::mouseButtonDown() && Input::mouseButton() && Input::keyDown(Key::P));
        EXPECT_EQ(nextFrame(), fmt::format("0 Ended {} 0;", x));
        EXPECT_TRUE(Input::mouseButtonUp() && !Input::mouseButton() && Input::keyUp(Key::P));
    }
}

TEST_F(InputTest, TextAndWheelLastOneFrame) {
    InputFeed::text("2");
    InputFeed::text("1");
    InputFeed::wheel(2);
    nextFrame();
    EXPECT_EQ(Input::text(), "21");
    EXPECT_EQ(Input::wheel(), 2);
    nextFrame();
    EXPECT_EQ(Input::text(), "");
    EXPECT_EQ(Input::wheel(), 0);
}

TEST(Screen, FollowsTheWindowAndLetterboxesBeyondItsLimits) {
    // The screen is 1080 wide and its height stays within 1920 and 2520. A 300 by 1000 window
    // would need 3600, so it gets 2520, a picture 300 * 2520 / 1080 = 700 high and bars of 150.
    const std::array<int, 7> cases[] = {
        // window, screen height, viewport
        {1920, 1080, 1920, 656, 0, 608, 1080},
        {300, 1000, 2520, 0, 150, 300, 700},
        {600, 800, 1920, 75, 0, 450, 800},
        {540, 960, 1920, 0, 0, 540, 960},
    };
    for (const auto& expected : cases) {
        Screen::setWindowSize(expected[0], expected[1]);
        const Viewport v = Screen::viewport();
        EXPECT_EQ((std::array{expected[0], expected[1], Screen::height(), v.x, v.y, v.width, v.height}), expected);
        // Window y grows downwards and screen y upwards, so the top left corner maps to the full
        // height.
        EXPECT_EQ(Screen::fromWindow({v.x, v.y}), glm::vec2(0, Screen::height()));
        EXPECT_EQ(Screen::fromWindow({v.x + v.width, v.y + v.height}), glm::vec2(1080, 0));
    }
}

} // namespace
} // namespace ys
