#pragma once

#include "engine/canvas/sprite.h"
#include "engine/core/math.h"

#include <span>

namespace ys {

enum class Shading { Solid, Sprite, SpriteEffects, Glyph, Premultiplied };

/// A corner of a painted polygon, in the space of the graphic's object.
struct PaintVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
    /// For a glyph: x is the value of the distance field at the edge, y its change over one unit. For sprite effects: x
    /// is how grey it is, y the distance from the middle of the shine in half widths.
    Vec2 effect{0, noShine};

    static constexpr float noShine = 2;
};

/// What a Graphic draws with, on the screen and in the world alike. Later polygons cover earlier ones.
class GraphicPainter {
public:
    /// A convex polygon. Glyphs come from the font's atlas, whatever `texture` says.
    virtual void polygon(Shading shading, unsigned texture, std::span<const PaintVertex> corners) = 0;
    /// What the groups above the graphic leave of its alpha. The painter applies it by itself.
    virtual float opacity() const = 0;

    /// A whole sprite. The corners are bottom left, top left, top right and bottom right.
    void sprite(Sprite sprite, const std::array<Vec2, 4>& corners, Color color);
    void sprite(Sprite sprite, const Rect& area, Color color);

protected:
    ~GraphicPainter() = default;
};

/// Bottom left, top left, top right, bottom right.
std::array<Vec2, 4> cornersOf(const Rect& rect);

} // namespace ys
