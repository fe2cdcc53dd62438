/*
 * Draws a laid-out text as quads that sample the glyph atlas, in coats laid over one another. Each
 * coat walks all characters again with its own growth and drop; pictures skip the coats and come
 * last. The layout's ems become object units here, through the font size and each character's
 * scale.
 */
#include "engine/text/text_painting.h"

#include "engine/canvas/graphic_painter.h"
#include "engine/canvas/rect_transform.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace ys {
namespace {

// All in ems.
constexpr float softEdge = 0.045f; // room for the smoothed edge
// The field holds no distances beyond its spread, so an outline can grow to 0.175 ems at most and
// still have room for its soft edge.
constexpr float maxOutline = Font::spread - softEdge;
constexpr float faceWeight = 0.006f;
constexpr float ruleThickness = 0.09f;

/// One coat of paint over all letters.
struct Coat {
    float growth, drop; // ems
    bool face;
};

void paintQuad(GraphicPainter& painter, const Rect& area, const Rect& uv, Color color, Vec2 effect) {
    const auto corners = cornersOf(area), uvs = cornersOf(uv);
    std::array<PaintVertex, 4> vertices;
    for (int i = 0; i < 4; ++i) vertices[i] = {corners[i], uvs[i], color, effect};
    painter.polygon(Shading::Glyph, 0, vertices);
}

/// The quad leaves out the part of the field that stays clear.
void paintGlyph(GraphicPainter& painter, const Glyph& glyph, Vec2 pen, float em, float growth, Color color) {
    const GlyphField& field = Font::field(glyph);
    // An empty box has nothing to draw and would make the division below one by zero.
    if (field.min == field.max) return;
    // What this coat doesn't need is cut from each side: at a growth of 0.006 that is 0.169 ems,
    // which leaves 0.051 around the letter. Position and texture coordinates shrink by the same
    // share, or the letter would be stretched.
    const float clear = maxOutline - growth;
    const Vec2 clearUv = (field.uvMax - field.uvMin) / (field.max - field.min) * clear;
    // The effect holds the field value at which the edge lies and the length of one object unit in
    // field values. No growth puts the edge at 0.5; a growth of 0.175 lowers it to about 0.1.
    paintQuad(painter, rectBetween(pen + (field.min + clear) * em, pen + (field.max - clear) * em),
              rectBetween(field.uvMin + clearUv, field.uvMax - clearUv), color,
              Vec2(Font::spread - growth, 1 / em) / (2 * Font::spread));
}

void paintRule(GraphicPainter& painter, Vec2 pen, float length, float em, float growth, Color color) {
    const Vec2 middle = pen + Vec2(0, Font::capHeight * 0.45f * em), half(0, (ruleThickness / 2 + growth / 2) * em);
    // Both corners of the texture rectangle are one point inside a solid shape, so the quad's own
    // borders form the rule.
    paintQuad(painter, rectBetween(middle - half, middle + half + Vec2(length, 0)),
              rectBetween(Font::solidUv(), Font::solidUv()), color, {0, 1 / em});
}

void paintCoat(GraphicPainter& painter, const TextLayout& layout, Vec2 topLeft, const TextLook& look, Coat coat) {
    for (const PlacedCharacter& character : layout.characters) {
        // Pictures are drawn by paintText, and plain characters get only the face.
        if (character.sprite || (character.style.plain && !coat.face)) continue;
        const float em = look.size * character.style.scale;
        // The pen is in ems of the whole text and so takes the font size alone, while the drop
        // follows the character's own scale.
        const Vec2 pen = topLeft + character.pen * look.size - Vec2(0, coat.drop * em);
        Color color = look.color;
        // The tag's alpha is multiplied by the label's, so coloured words fade along with the
        // rest.
        if (const auto& tag = character.style.color) color = {tag->r, tag->g, tag->b, tag->a * color.a};
        if (!coat.face) {
            // The coats lie on top of one another; they fade sooner, or they would darken a fading face.
            const float opacity = color.a * painter.opacity();
            // With an opaque outline colour and painter, a face at alpha 0.5 gets an outline at
            // 0.5 * 0.25 = 0.125.
            color = look.outlineColor.withAlpha(look.outlineColor.a * color.a * opacity * opacity);
        }
        if (!character.glyph->blank) paintGlyph(painter, *character.glyph, pen, em, coat.growth, color);
        // Blank characters get the rule too, and its length is the full advance, so the line runs
        // on through spaces.
        if (coat.face && (look.strikethrough || character.style.struck))
            paintRule(painter, pen, character.advance * look.size, em, coat.growth, color);
    }
}

} // namespace

void paintText(GraphicPainter& painter, const TextLayout& layout, Vec2 topLeft, const TextLook& look) {
    if (look.outline > 0) {
        const float outline = std::min(look.outline, maxOutline);
        // The lip is the outline once more, moved down and painted first, so only its lower part
        // shows.
        if (look.lip > 0) paintCoat(painter, layout, topLeft, look, {outline, look.lip, false});
        paintCoat(painter, layout, topLeft, look, {outline, 0, false});
    }
    paintCoat(painter, layout, topLeft, look, {faceWeight, 0, true});

    for (const PlacedCharacter& character : layout.characters) {
        if (!character.sprite) continue;
        const float em = look.size * character.style.scale;
        // Centres the picture, one em high, on the capitals: its bottom lies 0.135 ems below the
        // baseline.
        const Vec2 min = topLeft + character.pen * look.size + Vec2(pictureMargin, (Font::capHeight - 1) / 2) * em;
        painter.sprite(character.sprite,
                       Rect{min.x, min.y, em * character.sprite.size().x / character.sprite.size().y, em},
                       Color{}.withAlpha(look.color.a));
    }
}

} // namespace ys
