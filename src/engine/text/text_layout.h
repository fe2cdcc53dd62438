#pragma once

#include "engine/text/markup.h"

#include <span>

namespace ys {

struct Glyph;

/// Ems on each side of an inline picture, which is one em high.
inline constexpr float pictureMargin = 0.07f;

/// A glyph or an inline picture at its place. Lengths are in ems of the whole text.
struct PlacedCharacter {
    const Glyph* glyph = nullptr;
    Sprite sprite;
    CharacterStyle style;
    glm::vec2 pen{0}; // on the baseline, from the block's top left corner, y up
    float advance = 0;
};

struct TextLayoutOptions {
    float wrapWidth = 0;     // ems; 0 never wraps
    float lineHeight = 1.2f; // ems
    float tracking = 0;      // ems added between characters
    float alignment = 0;     // of the lines within the block: 0 left, 1 right
};

/// Characters broken into lines. Capitals are centred in their line, so a label sits in the middle of its button.
struct TextLayout {
    std::vector<PlacedCharacter> characters;
    glm::vec2 size{0}; // ems
    int lines = 0;
    bool brokeWord = false;
};

TextLayout layOutText(std::span<const StyledCharacter> text, const TextLayoutOptions& options);

} // namespace ys
