/*
 * Works out the box in which a world sprite is drawn, centred on its object's origin.
 */
#include "engine/canvas/sprite_renderer.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(SpriteRenderer);

void SpriteRenderer::fields(Fields& f) {
    Image::fields(f);
    f("size", size);
}

Rect SpriteRenderer::drawnRect() const {
    Vec2 drawn = size == Vec2() ? sprite().size() * unitScale() : size;
    // A 200 by 100 sprite in a 1 by 1 box becomes 1 by 0.5.
    if (sprite() && !sprite().borders().any() && type != ImageType::Tiled)
        drawn = sprite().size() * std::min(drawn.x / sprite().size().x, drawn.y / sprite().size().y);
    return rectBetween(-drawn / 2.f, drawn / 2.f);
}

} // namespace ys
