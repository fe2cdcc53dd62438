/*
 * Finds glyphs for characters and turns outlines into distance fields packed in one atlas, while
 * emoji become sprites. Looking up a character chooses a face and reads its measures, but does not
 * render it. The field follows later, either ahead of need through makeFieldAhead, which works off
 * a queue, or at the first request for it in Font::field. Faces, atlas, known glyphs and queue are
 * statics that are created on first use and shared by all calls.
 */
#include "engine/text/font.h"

#include "engine/text/distance_field.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace ys {
namespace {

// In order of preference: a later face is asked only for what the earlier ones cannot supply.
constexpr std::array outlineFiles{"/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
constexpr const char* emojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr char32_t firstEmoji = 0x1F000;

constexpr int spreadPixels = 16;
constexpr int emPixels = int(spreadPixels / Font::spread + 0.5f); // NOLINT(bugprone-incorrect-roundings): positive
constexpr int atlasSide = 2048;
constexpr int solidSide = 4;

/// The FreeType library and the faces opened with it.
struct Faces {
    FT_Library library = nullptr;
    std::array<FT_Face, outlineFiles.size()> outlines{};
    FT_Face emoji = nullptr; // optional

    Faces() {
        if (FT_Init_FreeType(&library)) throw std::runtime_error("Cannot start FreeType");
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            if (FT_New_Face(library, outlineFiles[i], 0, &outlines[i]))
                throw std::runtime_error(std::string("Cannot open the font ") + outlineFiles[i]);
            // Twice the size of the finished field, because halfSizeDistanceField halves the
            // resolution.
            FT_Set_Pixel_Sizes(outlines[i], 0, 2 * emPixels);
        }
        // FreeType returns 0 on success. The emoji face holds bitmaps in fixed sizes, so one of
        // these is selected instead of asking for a pixel size.
        if (!FT_New_Face(library, emojiFile, 0, &emoji)) FT_Select_Size(emoji, 0);
    }
    // This also closes every face that was opened with the library.
    ~Faces() { FT_Done_FreeType(library); }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
};

Faces& faces() {
    static Faces all;
    return all;
}

/// Fields packed in rows.
struct Atlas {
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(std::size_t(atlasSide) * atlasSide);
    // The first row begins right of the solid block, with one pixel between. `top` is where the
    // current row starts, and `bottom` is the end of the lowest field so far.
    int x = solidSide + 1, top = 0, bottom = solidSide;
    int glyphs = 0;

    Atlas() {
        for (int row = 0; row < solidSide; ++row) std::fill_n(&pixels[std::size_t(row) * atlasSide], solidSide, 255);
    }

    std::optional<glm::ivec2> add(const GreyPicture& field) {
        const int width = field.width, height = field.height;
        // A field that does not fit in the row starts a new one below the tallest so far. The
        // pixel left free between fields keeps filtering from mixing neighbours: a first field of
        // 60 by 70 lies at (5, 0), the next one at x = 66, and the row after it starts at y = 71.
        if (x + width > atlasSide) x = 0, top = bottom + 1;
        if (top + height > atlasSide) return {};
        const glm::ivec2 corner(x, top);
        for (int row = 0; row < height; ++row)
            std::copy_n(&field.pixels[std::size_t(row) * width], width,
                        &pixels[std::size_t(top + row) * atlasSide + x]);
        x += width + 1;
        bottom = std::max(bottom, top + height);
        ++glyphs;
        return corner;
    }
};

Atlas& atlas() {
    static Atlas one;
    return one;
}

SpritePixels drawEmoji(std::string_view name) {
    unsigned index = 0;
    // The name is the glyph index in decimal, as findEmoji writes it.
    std::from_chars(name.data(), name.data() + name.size(), index);
    FT_Face face = faces().emoji;
    if (FT_Load_Glyph(face, index, FT_LOAD_COLOR) || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return {1, 1, {0, 0, 0, 0}};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    SpritePixels picture{int(bitmap.width), int(bitmap.rows), {}};
    for (int row = 0; row < picture.height; ++row)
        for (int column = 0; column < picture.width; ++column) {
            const std::uint8_t* bgra = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch + std::ptrdiff_t(column) * 4;
            // FreeType delivers blue, green, red and alpha with the colours already multiplied by
            // alpha. This reorders them and divides alpha out again: 64 at alpha 128 becomes 64 *
            // 255 / 128 = 127. The lower bound of 1 avoids a division by zero in clear pixels.
            for (int channel : {2, 1, 0})
                picture.rgba.push_back(std::uint8_t(std::min(255, bgra[channel] * 255 / std::max<int>(bgra[3], 1))));
            picture.rgba.push_back(bgra[3]);
        }
    return picture;
}

std::optional<Glyph> findEmoji(char32_t character) {
    // Index 0 means that the face lacks the character; it also stands for a missing emoji face
    // here.
    const unsigned index = faces().emoji ? FT_Get_Char_Index(faces().emoji, character) : 0;
    if (!index) return {};
    static bool provided = false;
    // The provider must be registered before the first sprite with this prefix is asked for, and
    // only once.
    if (!std::exchange(provided, true))
        Sprite::provide("glyph:", {[](std::string_view) { return glm::vec2(136, 128); }, drawEmoji});
    Glyph glyph;
    glyph.picture = Sprite::named("glyph:" + std::to_string(index));
    return glyph;
}

std::optional<Glyph> findOutline(char32_t character) {
    for (int i = 0; i < int(outlineFiles.size()); ++i) {
        FT_Face face = faces().outlines[i];
        const unsigned index = FT_Get_Char_Index(face, character);
        // Without scaling, FreeType reports font units, so dividing by the units per em gives an
        // advance that fits any text size: 600 of 1000 is 0.6 em.
        if (!index || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) continue;
        Glyph glyph;
        glyph.advance = float(face->glyph->metrics.horiAdvance) / float(face->units_per_EM);
        // A glyph without outline points, such as a space, has an advance but nothing to draw.
        glyph.blank = face->glyph->outline.n_points == 0;
        glyph.face = i;
        glyph.index = index;
        return glyph;
    }
    return {};
}

Glyph load(char32_t character) {
    const bool variationSelector = character >= 0xFE00 && character <= 0xFE0F;
    // Control characters and variation selectors yield a default glyph and not the question mark
    // that replaces unknown characters.
    if (character < U' ' || variationSelector) return {};
    const bool pictureFirst = character >= firstEmoji;
    // The other kind is the fallback: U+2600 tries the outline faces first and then the emoji,
    // U+1F600 the reverse. If neither has the character, a question mark is used, and value()
    // throws if even that is missing.
    if (auto glyph = (pictureFirst ? findEmoji : findOutline)(character)) return *glyph;
    if (auto glyph = (pictureFirst ? findOutline : findEmoji)(character)) return *glyph;
    return findOutline(U'?').value();
}

GlyphField makeField(const Glyph& glyph) {
    FT_Face face = faces().outlines[glyph.face];
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER)) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GreyPicture cover{int(bitmap.width), int(bitmap.rows)};
    // Rows are copied one by one because the pitch, the step between them in bytes, can differ
    // from the width.
    for (int row = 0; row < cover.height; ++row)
        std::copy_n(bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch, cover.width, std::back_inserter(cover.pixels));
    const GreyPicture field = halfSizeDistanceField(cover, spreadPixels);
    const auto corner = atlas().add(field);
    // When the atlas is full, the result is an empty field. Callers store it like any other, so
    // the glyph is not tried again.
    if (!corner) return {};
    const glm::vec2 size(field.width, field.height), texel(*corner);
    // The bitmap's offsets are halved to field pixels, with y pointing up from the baseline. For a
    // bitmap 80 rows high with its top at 80, the field is 40 + 32 = 72 high and reaches from 40 +
    // 16 - 72 = -16 up to 56.
    const glm::vec2 min = glm::vec2(face->glyph->bitmap_left, face->glyph->bitmap_top) / 2.f +
                          glm::vec2(-spreadPixels, spreadPixels - size.y);
    return {min / float(emPixels), (min + size) / float(emPixels),
            glm::vec2(texel.x, texel.y + size.y) / float(atlasSide),
            glm::vec2(texel.x + size.x, texel.y) / float(atlasSide)};
}

int madeWhenDrawn = 0; // fields, since launch

/// Characters whose fields may be made ahead: the printable ASCII ones from the start, then each one measured.
std::deque<char32_t>& pendingFields() {
    static std::deque<char32_t> characters = [] {
        std::deque<char32_t> printable;
        for (char32_t character = U'!'; character <= U'~'; ++character) printable.push_back(character);
        return printable;
    }();
    return characters;
}

} // namespace

const Glyph& Font::glyph(char32_t character) {
    static std::unordered_map<char32_t, Glyph> known;
    auto found = known.find(character);
    if (found == known.end()) {
        found = known.emplace(character, load(character)).first;
        // Queued only when first met, so asking again adds nothing. References into the map stay
        // valid as it grows, which lets callers keep the glyph.
        pendingFields().push_back(character);
    }
    return found->second;
}

bool Font::makeFieldAhead() {
    while (!pendingFields().empty()) {
        const char32_t character = pendingFields().front();
        pendingFields().pop_front();
        // For a character not met before, this call queues it once more. The second entry is
        // skipped below, as the field exists by then.
        const Glyph& next = glyph(character);
        if (next.blank || next.field) continue; // blank ones and emoji have no field
        next.field = makeField(next);
        // One field a call, so that the caller can spread the work; false means that the queue is
        // empty.
        return true;
    }
    return false;
}

const GlyphField& Font::field(const Glyph& glyph) {
    if (!glyph.field) {
        glyph.field = makeField(glyph);
        ++madeWhenDrawn;
    }
    return *glyph.field;
}

int Font::fieldsMadeWhenDrawn() {
    return madeWhenDrawn;
}

glm::vec2 Font::solidUv() {
    // The middle of the solid block, 2 / 2048 in both directions, where filtering reaches only
    // full pixels.
    return glm::vec2(0.5f * solidSide / atlasSide);
}

Font::AtlasPicture Font::atlasPicture() {
    // Points into the atlas without copying. The buffer is never resized, so the pointer stays
    // valid while later fields change what it shows, and the glyph count rises with each one
    // added.
    return {atlas().pixels.data(), atlasSide, atlas().bottom, atlas().glyphs};
}

} // namespace ys
