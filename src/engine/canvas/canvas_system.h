#pragma once

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace ys {

class Canvas;
class Graphic;

/// Knows the enabled canvases, keeps them as large as the screen, and has layouts settle before each frame is drawn.
class CanvasSystem final : public System {
public:
    CanvasSystem();
    void run(Phase phase) override;

    std::vector<Canvas*> canvases; // in the order of enabling
    /// Enabled graphics that have no canvas above them, in no order.
    std::vector<Graphic*> looseGraphics;

private:
    Vec2 _screenSize;
};

} // namespace ys
