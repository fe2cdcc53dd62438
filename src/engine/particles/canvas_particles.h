#pragma once

#include "engine/canvas/graphic.h"

namespace ys {

/// Draws the particle systems at and below its object as part of the canvas, in its place among the other graphics.
/// Their lengths are then canvas units.
class CanvasParticles : public Graphic {
public:
    void paint(GraphicPainter& painter) const override;
};

} // namespace ys
