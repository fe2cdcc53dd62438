/*
 * Plays the game frame by frame for a script. Each step advances the game by a fixed 1/60 s
 * however long it really takes, draws when the options ask for it, and records the time spent.
 * Touches only feed the input, so gestures are built by alternating them with steps.
 */
#include "driver/scripted_game.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "platform/window.h"

#include <algorithm>
#include <chrono>

namespace ys {

// Its own inverse: at a height of 1920, y 100 becomes 1820, and 1820 becomes 100 again.
Vec2 flipY(Vec2 point) {
    return {point.x, Screen::size().y - point.y};
}

ScriptedGame::ScriptedGame(const Options& options) : _application(options), _draws(options.render) {
    // Opened now, so that the cost of opening it does not land in the first measured frame.
    if (_draws) window();
}

ScriptedGame::~ScriptedGame() = default;

void ScriptedGame::step(int frames) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < frames; ++i) {
        // Waits before the clock is read, so that the pause does not count as frame time.
        if (_pace) _pace->wait(60);
        const auto begin = Clock::now();
        _application.frame(1.0 / 60);
        if (_draws && ++_framesUndrawn >= _drawInterval) {
            _framesUndrawn = 0;
            safely([this, begin] { draw(Quality::Live, begin); });
        }
        _stats.frameMs.push_back(std::chrono::duration<float, std::milli>(Clock::now() - begin).count());
    }
}

void ScriptedGame::drawEvery(int frames) {
    _drawInterval = std::max(frames, 1);
}

bool ScriptedGame::stepUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before the first step and again after the last. With maxFrames 2
    // that is up to three tests and two steps; with 0 it is one test and no step.
    for (int frames = 0; !condition(); ++frames) {
        if (frames >= maxFrames) return false;
        step();
    }
    return true;
}

void ScriptedGame::touchDown(Vec2 point, int finger) {
    InputFeed::touchDown(finger, flipY(point));
}
void ScriptedGame::touchMove(Vec2 point, int finger) {
    InputFeed::touchMove(finger, flipY(point));
}
void ScriptedGame::touchUp(Vec2 point, int finger) {
    InputFeed::touchUp(finger, flipY(point));
}
void ScriptedGame::tap(Vec2 point) {
    drag(point, point, 0);
}

void ScriptedGame::drag(Vec2 from, Vec2 to, int frames) {
    touchDown(from);
    step();
    // The last move lands exactly on the end point, a frame before the finger lifts. With 0 frames
    // the loop is skipped, and so is the division by zero.
    for (int i = 1; i <= frames; ++i) {
        touchMove(lerp(from, to, float(i) / float(frames)));
        step();
    }
    touchUp(to);
    step();
}

void ScriptedGame::screenshot(const std::string& path) {
    // Draws afresh, so it works even when steps do not draw. It adds no frame time but can raise
    // the highest drawing counts.
    draw(Quality::Still);
    window().savePicture(path);
}

Window& ScriptedGame::window() {
    if (!_window) _window = std::make_unique<Window>(Window::Kind::Offscreen, Screen::windowSize());
    return *_window;
}

void ScriptedGame::draw(Quality quality, std::optional<std::chrono::steady_clock::time_point> frameBegan) {
    // The window comes first because drawing needs its context.
    Window& surface = window();
    const auto drawn = drawFrame(Screen::viewport(), quality, frameBegan);
    surface.finish();
    _stats.drawCalls = std::max(_stats.drawCalls, drawn.drawCalls);
    _stats.triangles = std::max(_stats.triangles, drawn.triangles);
}

} // namespace ys
