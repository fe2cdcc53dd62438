#pragma once

#include "engine/input/screen.h"

#include <chrono>
#include <optional>

namespace ys {

class Camera;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

enum class Quality {
    Live,  ///< as smooth as the machine can afford sixty times a second
    Still, ///< for screenshots
};

/// Draws the main camera's picture and then the canvases into the bound framebuffer, which needs a depth buffer;
/// what lies outside the viewport is cleared. Only this and drawCamera() need a GL context. A live frame then spends
/// the time it has to spare, counted from `frameBegan` (when the frame's update began; by default now), on pictures
/// and glyphs that will be shown later.
FrameStats drawFrame(const Viewport& viewport, Quality quality = Quality::Live,
                     std::optional<std::chrono::steady_clock::time_point> frameBegan = {});

/// How many shaders have been compiled since launch. Drawing compiles them all before play begins.
int compiledShaderCount();

/// Draws what a second camera sees and gives the GL texture that holds it: premultiplied colours, bottom row first,
/// good until that camera is drawn again. The state of the pass that calls it is kept.
unsigned drawCamera(const Camera& camera, int width, int height);

} // namespace ys
