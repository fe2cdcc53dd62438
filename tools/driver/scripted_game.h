#pragma once

#include "app/application.h"
#include "engine/core/math.h"
#include "engine/render/frame.h"
#include "platform/frame_limiter.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace ys {

class Window;

/// The game under a script's hand: frames of exactly 1/60 s, touches and pictures. The driver and the tests share it.
/// Points are in the 1080-wide screen, from its top left corner. No drawing context exists until a picture needs one.
class ScriptedGame {
public:
    /// Frame times are real time, with drawing finished; the counts are the highest of any frame.
    struct Stats {
        std::vector<float> frameMs;
        int drawCalls = 0;
        int triangles = 0;
    };

    /// Throws LaunchError. The first scene is loaded by `application().start()`.
    explicit ScriptedGame(const Options& options);
    ~ScriptedGame();

    Application& application() { return _application; }

    void step(int frames = 1);
    /// From now on each frame lasts at least 1/60 s of real time, as for a player: for listening to the game.
    void holdToRealTime() { _pace.emplace(); }
    /// Steps until the condition holds, and answers whether it did within `maxFrames`.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames);

    // Seen by the next frame.
    void touchDown(Vec2 point, int finger = 0);
    void touchMove(Vec2 point, int finger = 0);
    void touchUp(Vec2 point, int finger = 0);
    /// Down, a frame, up, a frame.
    void tap(Vec2 point);
    /// Down, a frame, an even move over `frames`, up, a frame.
    void drag(Vec2 from, Vec2 to, int frames);

    void screenshot(const std::string& path);
    /// When the options ask for drawing, draws only every `frames`th frame from now on: for long stretches whose
    /// pictures matter and not their frame times. Frame times then leave most of the drawing out.
    void drawEvery(int frames);
    /// What was measured since the last call.
    Stats takeStats() { return std::exchange(_stats, {}); }

private:
    Window& window();
    void draw(Quality quality, std::optional<std::chrono::steady_clock::time_point> frameBegan = {});

    std::unique_ptr<Window> _window; // before the application, which may still free textures as it goes
    Application _application;
    bool _draws;
    int _drawInterval = 1;
    int _framesUndrawn = 0;
    std::optional<FrameLimiter> _pace;
    Stats _stats;
};

/// Between a script's points (y down) and the game's (y up), either way.
Vec2 flipY(Vec2 point);

} // namespace ys
