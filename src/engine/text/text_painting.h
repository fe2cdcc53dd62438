#pragma once

#include "engine/core/math.h"

namespace ys {

class GraphicPainter;
struct TextLayout;

struct TextLook {
    float size;
    Color color, outlineColor;
    float outline, lip; // ems
    bool strikethrough;
};

/// Paints lips, then outlines, then faces, so that no outline covers a neighbouring letter.
void paintText(GraphicPainter& painter, const TextLayout& layout, Vec2 topLeft, const TextLook& look);

} // namespace ys
