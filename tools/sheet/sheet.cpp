/*
 * Lays pictures with two lines of text each into one RGBA page and writes that as a PNG. The
 * constructor fixes the page from the expected count, and each addition takes the next cell, so
 * adding more than the rows hold would write past the page. Text is drawn by filling the
 * rectangles that stb_easy_font produces.
 */
#include "sheet/sheet.h"

#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>

namespace ys {
namespace {

constexpr int lineHeight = 20, gap = 4, labelHeight = 2 * lineHeight + gap;
constexpr std::array<std::uint8_t, 4> paper{0xdc, 0xe3, 0xf5, 255}, ink{0x1d, 0x21, 0x47, 255};

} // namespace

Sheet::Sheet(int count, int columns, int cell) : _columns(columns), _cell(cell) {
    _page.width = columns * (cell + gap);
    // The division rounds up: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows.
    _page.height = (count + columns - 1) / columns * (cell + labelHeight);
    _page.rgba.assign(size_t(_page.width) * _page.height * 4, 255);
}

void Sheet::add(const SpritePixels& picture, const std::string& title, const std::string& note) {
    const int left = _added % _columns * (_cell + gap), top = _added / _columns * (_cell + labelHeight);
    ++_added;
    for (int y = 0; y < _cell; ++y) {
        for (int x = 0; x < _cell; ++x) {
            // Takes the nearest source pixel: for a picture 100 wide in a cell of 320, x = 319
            // reads column 99. Pictures that are not square are stretched.
            const size_t at = size_t(y * picture.height / _cell) * picture.width + x * picture.width / _cell;
            const std::uint8_t* source = &picture.rgba[at * 4];
            // Blends over the paper by alpha; the page's own alpha stays at 255.
            for (int c = 0; c < 3; ++c)
                pixel(left + x, top + y)[c] =
                    std::uint8_t((source[c] * source[3] + paper[c] * (255 - source[3])) / 255);
        }
    }
    write(title, left + 2, top + _cell + 2);
    write(note, left + 2, top + _cell + 2 + lineHeight);
}

void Sheet::write(std::string text, int x, int y) {
    struct Corner {
        float x, y, z;
        std::uint8_t color[4];
    };
    // Limits the text to printable ASCII. Text that is too wide then loses characters from its
    // front, which keeps the telling end of a long path.
    std::erase_if(text, [](char c) { return c < ' ' || c > '~'; });
    while (stb_easy_font_width(text.data()) > _cell - gap) text.erase(0, 1);
    const int scale = stb_easy_font_width(text.data()) * 2 <= _cell - gap ? 2 : 1;
    std::vector<Corner> corners(text.size() * 64);
    const int quads =
        stb_easy_font_print(0, 0, text.data(), nullptr, corners.data(), int(corners.size() * sizeof(Corner)));
    for (int i = 0; i < quads; ++i) {
        // Corners 0 and 2 of a quad are opposite, which is enough to fill it.
        const Corner &from = corners[i * 4], &to = corners[i * 4 + 2];
        for (int row = y + int(from.y) * scale; row < std::min(y + int(to.y) * scale, _page.height); ++row)
            for (int column = x + int(from.x) * scale; column < x + int(to.x) * scale; ++column)
                std::ranges::copy(ink, pixel(column, row));
    }
}

bool Sheet::save(const std::string& path) const {
    return stbi_write_png(path.c_str(), _page.width, _page.height, 4, _page.rgba.data(), _page.width * 4) != 0;
}

} // namespace ys
