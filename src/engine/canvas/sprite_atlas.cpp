#include "engine/canvas/sprite_atlas.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <array>
#include <bit>

namespace ys {
namespace {

constexpr int pageSide = 2048;
constexpr int levelCount = 4;
constexpr int margin = 1 << (levelCount - 1); // one texel of the smallest level; cells are aligned to it too

int cellSide(int pictureSide) {
    return (pictureSide + margin - 1) / margin * margin + 2 * margin;
}

/// A page is as large as the largest cell on it needs, and at least `pageSide`.
int pageSideFor(glm::ivec2 cell) {
    return std::max(pageSide, static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(cell.x, cell.y)))));
}

SpritePixels blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
}

auto* texel(auto& picture, int x, int y) {
    return picture.rgba.data() + (static_cast<size_t>(y) * picture.width + x) * 4;
}

/// The picture in its cell, with its edges repeated into the margin so that filtering never reads a neighbour.
SpritePixels withMargin(const SpritePixels& picture) {
    SpritePixels cell = blank(cellSide(picture.width), cellSide(picture.height));
    for (int y = 0; y < cell.height; ++y) {
        const int row = std::clamp(y - margin, 0, picture.height - 1);
        for (int x = 0; x < cell.width; ++x)
            std::copy_n(texel(picture, std::clamp(x - margin, 0, picture.width - 1), row), 4, texel(cell, x, y));
    }
    return cell;
}

/// Gives clear texels the colour of a visible neighbour; left black, they would draw a dark fringe when filtered.
void bleedColour(SpritePixels& picture) {
    for (int y = 1; y + 1 < picture.height; ++y) {
        for (int x = 1; x + 1 < picture.width; ++x) {
            std::uint8_t* own = texel(picture, x, y);
            if (own[3] != 0) continue;
            for (int i = 0; i < 9; ++i) {
                const std::uint8_t* other = texel(picture, x + i % 3 - 1, y + i / 3 - 1);
                if (other[3] != 0) std::copy_n(other, 3, own);
            }
        }
    }
}

/// Puts back the bound texture, since pictures are added in the middle of drawing.
struct KeepBinding {
    KeepBinding() { glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture); }
    ~KeepBinding() { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture)); }

    GLint texture = 0;
};

} // namespace

SpritePixels halved(const SpritePixels& picture) {
    SpritePixels half = blank(picture.width / 2, picture.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            std::array<int, 3> colour{};
            int alpha = 0;
            for (int i = 0; i < 4; ++i) {
                const std::uint8_t* source = texel(picture, 2 * x + i % 2, 2 * y + i / 2);
                for (int c = 0; c < 3; ++c) colour[c] += source[c] * source[3];
                alpha += source[3];
            }
            if (alpha == 0) continue;
            std::uint8_t* target = texel(half, x, y);
            for (int c = 0; c < 3; ++c) target[c] = static_cast<std::uint8_t>(colour[c] / alpha);
            target[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
        }
    }
    return half;
}

std::optional<glm::ivec2> SpriteAtlas::Page::reserve(int width, int height) {
    for (Shelf& shelf : shelves) {
        if (height <= shelf.height && height * 3 >= shelf.height * 2 && shelf.used + width <= side) {
            shelf.used += width;
            return glm::ivec2(shelf.used - width, shelf.top);
        }
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > side || width > side) return std::nullopt;
    shelves.push_back({top, height, width});
    return glm::ivec2(0, top);
}

SpriteAtlas::Page SpriteAtlas::makePage(int side) {
    Page page{0, side, {}};
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexStorage2D(GL_TEXTURE_2D, levelCount, GL_RGBA8, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return page;
}

SpriteAtlas::Page SpriteAtlas::unmadePage(int side) {
    return {0, side, {}};
}

SpriteAtlas::Spot SpriteAtlas::place(std::vector<Page>& pages, glm::ivec2 cell, Page (*newPage)(int side)) {
    for (std::size_t index = 0;; ++index) {
        if (index == pages.size()) pages.push_back(newPage(pageSideFor(cell)));
        if (const std::optional<glm::ivec2> corner = pages[index].reserve(cell.x, cell.y)) return {index, *corner};
    }
}

AtlasCell atlasCell(const SpritePixels& picture) {
    AtlasCell cell{picture.width, picture.height, {withMargin(picture)}};
    for (int level = 0; level < levelCount; ++level) {
        if (level > 0) cell.levels.push_back(halved(cell.levels.back()));
        bleedColour(cell.levels.back());
    }
    return cell;
}

SpriteRegion SpriteAtlas::add(const SpritePixels& picture) {
    return add(atlasCell(picture));
}

SpriteRegion SpriteAtlas::add(const AtlasCell& cell) {
    const KeepBinding keep;
    const SpritePixels& largest = cell.levels.front();
    const auto [index, corner] = place(_pages, {largest.width, largest.height}, makePage);
    const Page& page = _pages[index];

    glBindTexture(GL_TEXTURE_2D, page.texture);
    for (int level = 0; level < levelCount; ++level) {
        const SpritePixels& pixels = cell.levels[level];
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, pixels.width, pixels.height,
                        GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    }

    const glm::ivec2 topLeft = corner + margin;
    const auto side = static_cast<float>(page.side);
    return {page.texture, glm::vec2(topLeft.x, topLeft.y + cell.pictureHeight) / side,
            glm::vec2(topLeft.x + cell.pictureWidth, topLeft.y) / side};
}

void SpriteAtlas::makePagesFor(std::span<const glm::ivec2> pictureSizes) {
    std::vector<Page> planned = _pages;
    for (const glm::ivec2& picture : pictureSizes)
        place(planned, {cellSide(picture.x), cellSide(picture.y)}, unmadePage);
    // An empty page after those the plan fills, for pictures shown that were not named and for the plan's errors: the
    // atlas places pictures in an order of its own, and a plan that fills the spare page needs a new one.
    if (planned.empty() || !planned.back().shelves.empty()) planned.push_back(unmadePage(pageSide));
    if (planned.size() == _pages.size()) return;

    const KeepBinding keep;
    for (std::size_t index = _pages.size(); index < planned.size(); ++index)
        _pages.push_back(makePage(planned[index].side));
}

void SpriteAtlas::clear() {
    for (const Page& page : _pages) glDeleteTextures(1, &page.texture);
    _pages.clear();
}

} // namespace ys
