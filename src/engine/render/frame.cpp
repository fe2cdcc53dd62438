#include "engine/render/frame.h"

#include "engine/canvas/canvas_drawing.h"
#include "engine/canvas/canvas_items.h"
#include "engine/canvas/expected_cost.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/model_picture.h"
#include "engine/render/painter.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/smoothing_choice.h"
#include "engine/text/font.h"

#include <chrono>
#include <list>

namespace ys {
namespace {

constexpr float fogCloseness = 0.75f; // of the haze's usual distances
constexpr Color borderColor = Color::rgb(0x1d2147);
// A frame may spend time on pictures and glyphs wanted later while it ends by 12 ms, or, on a machine so busy that
// frames take longer, while it ends within 3 ms of its usual length, and never after 24 ms.
constexpr float aheadUntil = 12, aheadSlack = 3, aheadLatest = 24; // ms

using Milliseconds = std::chrono::duration<float, std::milli>;

/// What is kept from one frame to the next, so that nothing is allocated again.
struct FrameMemory : System {
    struct CameraPicture {
        Handle<const Camera> camera;
        std::optional<gl::Target> target;
    };

    Sky clearDay;
    SmoothingChoice smoothing;
    DrawList mainList, secondList;
    std::optional<gl::Target> picture;
    std::list<CameraPicture> cameraPictures;
    ExpectedCost glyphCost;
    ExpectedCost usualFrame; // ms from a frame's beginning to its drawing ahead
    int shownFirst = 0;      // pictures and glyphs that were made when first shown, as last counted

    const Sky& sky() const {
        const Handle<Sky>& chosen = RenderSettings::current().sky;
        return chosen ? *chosen : clearDay;
    }

    std::optional<gl::Target>& targetOf(const Camera& camera) {
        cameraPictures.remove_if([](const CameraPicture& entry) { return !entry.camera; });
        for (CameraPicture& entry : cameraPictures)
            if (entry.camera.get() == &camera) return entry.target;
        cameraPictures.emplace_back().camera = &camera;
        return cameraPictures.back().target;
    }
};

void collect(DrawList& list, const View& view, LayerMask layers) {
    list.begin(view);
    for (Renderer* renderer : Renderer::all())
        if (layers.contains(renderer->object().layer())) safely([&] { renderer->collect(list); });
    collectWorldGraphics(list, layers);
    list.finish();
}

/// The haze is complete where the view ends, so nothing is seen to appear.
void collectMain(DrawList& list, const Camera& camera, const Sky& sky, float aspect) {
    View::Lens lens = camera.view().lens;
    const float closeness = RenderSettings::current().fog ? fogCloseness : 1;
    lens.farClip = std::max(std::min(lens.farClip, sky.hazeEnd * closeness), lens.nearClip + 1);
    const float span = std::max(lens.farClip - sky.hazeStart * closeness, lens.farClip * 0.1f);
    list.haze = {1 / span, 1 - lens.farClip / span};
    collect(list, {camera.object().position(), camera.object().rotation(), lens, aspect}, camera.cullingMask);
}

void clearBorder() {
    glClearColor(borderColor.r, borderColor.g, borderColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void drawWorld(const Camera& camera, const Viewport& viewport, bool smooth) {
    auto& memory = systemOf<FrameMemory>();
    auto& painter = systemOf<Painter>();
    const glm::ivec2 size(viewport.width, viewport.height);
    collectMain(memory.mainList, camera, memory.sky(), float(size.x) / float(size.y));

    if (!smooth) {
        const bool hasBorder = viewport.x > 0 || viewport.y > 0;
        if (hasBorder) {
            clearBorder();
            glEnable(GL_SCISSOR_TEST);
            glScissor(viewport.x, viewport.y, size.x, size.y);
        }
        painter.paint(memory.mainList, memory.sky(), {});
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    {
        const gl::KeepState keep;
        painter.paintSmoothly(memory.mainList, memory.sky(), {}, size, memory.picture);
    }
    clearBorder();
    painter.copy(*memory.picture);
}

/// Sprites that are named but not shown yet, and then the glyphs' distance fields, are made while the frame has time
/// to spare, a step at a time, so that a page or popup opening for the first time finds them ready and does not
/// stall. A frame that showed something new, as a page does when it opens, adds nothing.
void drawAhead(std::chrono::steady_clock::time_point frameBegan) {
    FrameMemory& memory = systemOf<FrameMemory>();
    const int shownFirst = Sprite::drawnWhenShown() + Font::fieldsMadeWhenDrawn();
    if (std::exchange(memory.shownFirst, shownFirst) != shownFirst) return;
    const auto elapsed = [&] { return Milliseconds(std::chrono::steady_clock::now() - frameBegan).count(); };
    const float until = std::clamp(memory.usualFrame.ms() + aheadSlack, aheadUntil, aheadLatest);
    memory.usualFrame.record(elapsed());
    for (;;) {
        const float spare = until - elapsed();
        if (spare <= 0) return;
        bool drew = false;
        safely([&] {
            drew = Sprite::drawAhead(spare) ||
                   (memory.glyphCost.ms() <= spare && memory.glyphCost.measure(Font::makeFieldAhead));
        });
        if (!drew) return;
    }
}

} // namespace

FrameStats drawFrame(const Viewport& viewport, Quality quality,
                     std::optional<std::chrono::steady_clock::time_point> frameBegan) {
    if (viewport.width <= 0 || viewport.height <= 0) return {};
    auto& painter = systemOf<Painter>();
    SmoothingChoice& smoothing = systemOf<FrameMemory>().smoothing;
    const bool smooth = quality == Quality::Still || smoothing.smooth();
    if (quality == Quality::Live) {
        painter.warmUp();
        warmUpPictures();
        Sprite::makePagesAhead(); // before the canvases, so that what they show first goes on these pages too
    }

    const auto begin = std::chrono::steady_clock::now();
    gl::stats() = {};
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    Layout::flush();
    CanvasItems screen = screenItems();
    const bool covered = screen.dropCovered();
    if (const Handle<Camera> camera = Camera::main(); camera && !covered)
        drawWorld(*camera, viewport, smooth);
    else
        clearBorder();
    drawCanvases(screen, viewport);
    // A software renderer finishes the frame now, so that its time is known and drawing ahead never waits for it.
    if (quality == Quality::Live && gl::isSoftware()) {
        glFinish();
        if (!covered) smoothing.recordFrame(Milliseconds(std::chrono::steady_clock::now() - begin).count());
    }
    const FrameStats stats{gl::stats().drawCalls, gl::stats().triangles};
    if (quality == Quality::Live) drawAhead(frameBegan.value_or(begin));
    return stats;
}

unsigned drawCamera(const Camera& camera, int width, int height) {
    const glm::ivec2 size = glm::max(glm::ivec2(width, height), 1);
    const gl::KeepState keep;
    auto& memory = systemOf<FrameMemory>();
    collect(memory.secondList, camera.view(float(size.x) / float(size.y)), camera.cullingMask);
    return systemOf<Painter>()
        .paintSmoothly(memory.secondList, memory.clearDay, camera.background, size, memory.targetOf(camera))
        .texture();
}

} // namespace ys
