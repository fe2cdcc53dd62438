/*
 * Draws the picture of another camera as a quad on a screen canvas. The camera is rendered to a
 * texture with as many pixels as the rectangle covers, and the quad then takes the graphic's color
 * and place.
 */
#include "engine/canvas/camera_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic_painter.h"
#include "engine/content/fields.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"

namespace ys {

REGISTER(CameraView);

void CameraView::fields(Fields& f) {
    Graphic::fields(f);
    f("camera", camera);
}

void CameraView::paint(GraphicPainter& painter) const {
    const auto canvas = getComponentInParent<Canvas>();
    if (!camera || !camera->activeAndEnabled() || !canvas || canvas->isWorldSpace()) return;
    // Leaving before drawCamera() saves rendering a whole view that nobody sees.
    if (!overlaps(rectTransform().worldRect(), rectBetween({}, Screen::size()))) return;
    // At the unscaled size, so that a growing popup needs no new texture in every frame.
    const Vec2 pixels = rect().size() * (float(Screen::viewport().width) / Screen::size().x);
    // Pixels, not screen units: a viewport 1080 wide over a screen of 540 units makes a rectangle
    // of 100 units 200 pixels wide.
    const unsigned texture = drawCamera(*camera, roundToInt(pixels.x), roundToInt(pixels.y));
    const auto corners = cornersOf(rect()), uvs = cornersOf({0, 0, 1, 1});
    std::array<PaintVertex, 4> vertices;
    for (int i = 0; i < 4; ++i) vertices[i] = {corners[i], uvs[i], color()};
    painter.polygon(Shading::Premultiplied, texture, vertices);
}

} // namespace ys
