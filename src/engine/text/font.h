#pragma once

#include "engine/canvas/sprite.h"

#include <glm/vec2.hpp>
#include <optional>

namespace ys {

/// Where a glyph's distance field lies in the atlas, and the box that it covers, in ems from the pen.
struct GlyphField {
    glm::vec2 min{0}, max{0};
    glm::vec2 uvMin{0}, uvMax{0};
};

/// One character of the game's font. Lengths are in ems.
struct Glyph {
    float advance = 0;
    bool blank = true;
    Sprite picture; // set for emoji, which have no outline to measure
    int face = 0;
    unsigned index = 0;
    mutable std::optional<GlyphField> field;
};

/// The game's one typeface with its fallbacks. It needs no GL context, and distance fields are made when a
/// glyph is first drawn or ahead of it in spare frame time, so measuring text is cheap.
namespace Font {

inline constexpr float capHeight = 0.73f; // ems
/// How far the distance field reaches outside and inside of a glyph's edge, in ems.
inline constexpr float spread = 0.22f;

/// The reference stays valid for good.
const Glyph& glyph(char32_t character);
const GlyphField& field(const Glyph& glyph);
/// Makes the field of one character that is measured or likely, and not drawn yet, so that a page drawn for the
/// first time finds its glyphs ready; false once there is none left.
bool makeFieldAhead();
/// How many fields were made when first drawn, not ahead, since launch.
int fieldsMadeWhenDrawn();
/// Texture coordinates that lie well inside a shape, for drawing rules.
glm::vec2 solidUv();

/// The fields made so far: a square of one byte a pixel, of which the first `rows` rows are in use.
struct AtlasPicture {
    const std::uint8_t* pixels;
    int side, rows;
    int glyphs;
};
AtlasPicture atlasPicture();

} // namespace Font
} // namespace ys
