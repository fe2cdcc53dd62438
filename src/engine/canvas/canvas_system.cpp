/*
 * Fits the canvases to a changed screen size and settles layouts twice a frame, in the input phase
 * and again before presentation, so that layout changes made between the two show in the same
 * frame.
 */
#include "engine/canvas/canvas_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/pointer_system.h"
#include "engine/input/screen.h"

namespace ys {

CanvasSystem::CanvasSystem() : _screenSize(Screen::size()) {
    systemOf<PointerSystem>();
}

void CanvasSystem::run(Phase phase) {
    if (phase != Phase::Input && phase != Phase::Presentation) return;
    if (std::exchange(_screenSize, Screen::size()) != Screen::size())
        for (const auto& canvas : std::vector<Handle<Canvas>>(canvases.begin(), canvases.end()))
            if (canvas) canvas->fitScreen();
    Layout::flush();
}

} // namespace ys
