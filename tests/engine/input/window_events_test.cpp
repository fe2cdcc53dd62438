/*
 * Pushes SDL events into the queue and checks what they become once pollWindow has turned them
 * into input and beginFrame has made it visible. Positions go from window pixels or SDL's 0 to 1
 * finger range to screen units. The last test times FrameLimiter.
 */
#include "engine/input/window_events.h"

#include "engine/input/input.h"
#include "platform/frame_limiter.h"
#include "platform/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <ctime>

namespace ys {
namespace {

class WindowInput : public testing::Test {
protected:
    WindowInput() { InputFeed::reset(); }

    WindowEvents frameWith(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        const WindowEvents seen = pollWindow(window);
        InputFeed::beginFrame();
        return seen;
    }

    /// Too wide: the picture is the middle 300 pixels.
    Window window{Window::Kind::Offscreen, {500, 640}};
};

// A pixel is touched at its centre: the top row lies below the screen's top edge, which no full-screen control covers.
TEST_F(WindowInput, TheMouseIsTheFirstFingerWithinTheLetterboxedPicture) {
    // The 640 pixel height makes the picture 360 wide, with bars of 70 and 3 units to a pixel.
    // Pixel 70 has its centre at 70.5, so x is 0.5 * 3 = 1.5 and y is 1920 - 1.5.
    frameWith({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 70}}});
    ASSERT_TRUE(Input::mouseButtonDown());
    EXPECT_NEAR(Input::touch(0).position.x, 1.5, 0.01);
    EXPECT_NEAR(Input::touch(0).position.y, 1918.5, 0.01);
    frameWith({{.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 250, .y = 520}}});
    EXPECT_NEAR(Input::touch(0).deltaPosition.x, 540, 0.01);
    EXPECT_NEAR(Input::touch(0).position.y, 358.5, 0.01);
}

TEST_F(WindowInput, AFingerOnTheWindowsEdgeStaysOnItsOuterPixels) {
    frameWith({{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 5, .x = 1, .y = 0}}});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_LT(Input::touch(0).position.y, 1920);
    EXPECT_NEAR(Input::touch(0).position.y, 1918.5, 0.01);
    // An x of 1 would be pixel 500, one past the last, so it is held at 499.5. The result lies
    // beyond the screen's 1080: touches on the bars still count.
    EXPECT_NEAR(Input::touch(0).position.x, (500 - 70 - 0.5) * 3, 0.01);
    frameWith({{.tfinger = {.type = SDL_FINGERUP, .fingerId = 5, .x = 1, .y = 0}}}); // its number is free again
}

TEST_F(WindowInput, FingersGetSmallNumbersAndKeysTheirNames) {
    const WindowEvents seen = frameWith({
        {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 907}},
        {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 31}},
        {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_LCTRL}}},
        {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_LEFT}}},
        {.type = SDL_QUIT},
    });
    ASSERT_EQ(Input::touchCount(), 2);
    // SDL's own finger ids may be large, so fingers are numbered from 0 in the order they land.
    EXPECT_EQ(Input::touch(1).fingerId, 1);
    EXPECT_TRUE(Input::key(Key::LeftControl) && Input::key(Key::LeftArrow));
    EXPECT_TRUE(seen.closed);
}

TEST(FrameLimiter, PacesBySleeping) {
    const auto begin = std::chrono::steady_clock::now();
    const std::clock_t processorBegin = std::clock();
    FrameLimiter limiter;
    for (int frame = 0; frame < 10; ++frame) EXPECT_GT(limiter.wait(50), 0.0199f);
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(200));
    // std::clock counts processor time, so a limiter that spins through the 200 ms would exceed
    // these 50 ms.
    EXPECT_LT(std::clock() - processorBegin, CLOCKS_PER_SEC / 20);
}

} // namespace
} // namespace ys
