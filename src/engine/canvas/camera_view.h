#pragma once

#include "engine/canvas/graphic.h"

namespace ys {

class Camera;

/// Shows what a second camera sees in its rectangle of a screen canvas.
class CameraView final : public Graphic {
public:
    void fields(Fields& f) override;
    void paint(GraphicPainter& painter) const override;

    Handle<Camera> camera;
};

} // namespace ys
