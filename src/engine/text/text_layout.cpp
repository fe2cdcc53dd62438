/*
 * Breaks styled characters into lines and places them, with lengths in ems of the whole text. All
 * characters are measured first; takeLine then chooses each line's range from the advances, and
 * layOutText sets the pens from the top line down. Horizontal places are final only after the last
 * line, when the block's width is known.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font.h"

#include <algorithm>

namespace ys {
namespace {

constexpr float spaceWidening = 0.06f; // ems; the outlines would close the font's narrow space
constexpr float wrapSlack = 0.001f;    // ems; a text fits into its own preferred width despite rounding

PlacedCharacter measure(const StyledCharacter& character, float tracking) {
    PlacedCharacter placed;
    placed.style = character.style;
    placed.glyph = character.sprite ? nullptr : &Font::glyph(character.code);
    // An emoji's glyph brings its own picture and is treated like an inline sprite from here on.
    placed.sprite = placed.glyph ? placed.glyph->picture : character.sprite;
    const float width =
        placed.sprite ? placed.sprite.size().x / placed.sprite.size().y + 2 * pictureMargin : placed.glyph->advance;
    // Characters without width get no tracking either, so they don't push their neighbours apart.
    if (width > 0)
        placed.advance = (width + tracking + (character.code == U' ' ? spaceWidening : 0)) * placed.style.scale;
    return placed;
}

// Characters from `begin` up to `end` are placed. `next` starts the following line and skips the
// newline or space at the break.
struct Line {
    std::size_t begin = 0, end = 0, next = 0;
    bool brokeWord = false;
};

Line takeLine(std::span<const StyledCharacter> text, std::span<const PlacedCharacter> placed, std::size_t begin,
              float wrapWidth) {
    float width = 0;
    std::optional<std::size_t> lastSpace;
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (text[i].code == U'\n') return {begin, i, i + 1};
        if (text[i].code == U' ') lastSpace = i;
        width += placed[i].advance;
        // The first character is accepted however wide it is; otherwise a narrow wrap width would
        // give an empty line that never advances.
        if (wrapWidth <= 0 || width <= wrapWidth + wrapSlack || i == begin) continue;
        // Without a space to break at, the word is cut before the character that overflowed, and
        // the flag lets best fit try a smaller size.
        return lastSpace ? Line{begin, *lastSpace, *lastSpace + 1} : Line{begin, i, i, true};
    }
    return {begin, text.size(), text.size()};
}

} // namespace

TextLayout layOutText(std::span<const StyledCharacter> text, const TextLayoutOptions& options) {
    std::vector<PlacedCharacter> measured;
    measured.reserve(text.size());
    for (const StyledCharacter& character : text) measured.push_back(measure(character, options.tracking));

    TextLayout layout;
    layout.characters.reserve(text.size());
    // A newline at the very end adds no empty line after it.
    for (std::size_t begin = 0; begin < text.size(); ++layout.lines) {
        const Line line = takeLine(text, measured, begin, options.wrapWidth);
        const auto characters = std::span(measured).subspan(line.begin, line.end - line.begin);
        // An empty line keeps the full height, while one with only small characters shrinks to the
        // largest scale among them.
        float width = 0, scale = characters.empty() ? 1 : 0;
        for (const PlacedCharacter& character : characters) {
            width += character.advance;
            scale = std::max(scale, character.style.scale);
        }
        // At scale 1 and a line height of 1.15 the baseline lies 0.94 below the line's top, which
        // leaves 0.21 both above and below the capitals.
        glm::vec2 pen(-width * options.alignment, -layout.size.y - scale * (options.lineHeight + Font::capHeight) / 2);
        for (PlacedCharacter& character : characters) {
            character.pen = pen;
            pen.x += character.advance;
            layout.characters.push_back(character);
        }
        layout.size = {std::max(layout.size.x, width), layout.size.y + scale * options.lineHeight};
        layout.brokeWord |= line.brokeWord;
        begin = line.next;
    }
    for (PlacedCharacter& character : layout.characters) character.pen.x += layout.size.x * options.alignment;
    return layout;
}

} // namespace ys
