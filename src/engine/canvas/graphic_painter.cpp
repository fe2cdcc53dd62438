/*
 * Paints a sprite as one polygon of four corners, each paired with the same corner of the unit
 * square to find its place in the texture. An empty sprite becomes plain colour.
 */
#include "engine/canvas/graphic_painter.h"

namespace ys {

std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {rect.min(), Vec2(rect.x, rect.max().y), rect.max(), Vec2(rect.max().x, rect.y)};
}

void GraphicPainter::sprite(Sprite sprite, const std::array<Vec2, 4>& corners, Color color) {
    const SpriteRegion region = sprite.region();
    const auto points = cornersOf({0, 0, 1, 1});
    std::array<PaintVertex, 4> vertices;
    for (int i = 0; i < 4; ++i) vertices[i] = {corners[i], region.uv(points[i]), color};
    polygon(sprite ? Shading::Sprite : Shading::Solid, region.texture, vertices);
}

void GraphicPainter::sprite(Sprite picture, const Rect& area, Color color) {
    sprite(picture, cornersOf(area), color);
}

} // namespace ys
