/*
 * Runs the game in a window. runProgram parses the command line and calls play(), which creates
 * the application and then loops: wait for the frame rate, poll the window, pass events on,
 * advance the game, draw and present. The loop ends when the engine quits or the window is closed.
 */
#include "app/application.h"
#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/input/screen.h"
#include "engine/input/window_events.h"
#include "engine/render/frame.h"
#include "platform/frame_limiter.h"
#include "platform/links.h"
#include "platform/window.h"

namespace ys {
namespace {

constexpr int pausedFrameRate = 20;

void play(const Options& options) {
    std::optional<Window> window; // opened after the options have proved good, closed after the game has gone
    Application application(options);
    window.emplace(Window::Kind::OnScreen, options.size);
    // Replaces the size that Application took from the options, as the window's size in pixels can
    // differ from the one asked for.
    Screen::setWindowSize(window->pixelSize().x, window->pixelSize().y);
    systemOf<AudioOutput>().open();
    Links::setLaunching(true);
    application.start();

    Engine& engine = Engine::current();
    FrameLimiter limiter;
    while (!engine.quitting()) {
        const float seconds = limiter.wait(engine.focused() ? engine.targetFrameRate : pausedFrameRate);
        const WindowEvents events = pollWindow(*window);
        if (events.closed) return;
        if (events.focus) application.setFocus(*events.focus);
        if (events.lowMemory) engine.notifyLowMemory();

        // In the background the game stands still, as on a phone.
        const auto began = std::chrono::steady_clock::now();
        if (engine.focused()) application.frame(seconds);
        // Skips only drawing and presenting; a game that still has focus has already been advanced
        // above.
        if (window->isMinimized()) continue;
        safely([began] { drawFrame(Screen::viewport(), Quality::Live, began); });
        window->setVerticalSync(engine.verticalSync);
        window->present();
    }
}

} // namespace
} // namespace ys

int main(int argc, char** argv) {
    return ys::runProgram(argc, argv, false, ys::play);
}
