#pragma once

#include "engine/canvas/sprite.h"

#include <span>

namespace ys {

/// A picture made ready for an atlas page, in its cell with a margin and halved for each smaller level. Making one
/// needs no GL context, so it may be done on another thread.
struct AtlasCell {
    int pictureWidth = 0, pictureHeight = 0;
    std::vector<SpritePixels> levels; // the largest first
};

AtlasCell atlasCell(const SpritePixels& picture);

/// Packs pictures onto shared, mipmapped texture pages, so that a whole screen draws from one or two textures.
class SpriteAtlas {
public:
    SpriteRegion add(const SpritePixels& picture);
    SpriteRegion add(const AtlasCell& cell);
    /// Makes the pages that pictures of these sizes, in pixels, would need if added in this order, and an empty one
    /// after them, so that adding them makes no page later. Makes none when they would fit on the pages there are and
    /// leave the last one empty.
    void makePagesFor(std::span<const glm::ivec2> pictureSizes);
    /// Deletes the pages; regions handed out before are void.
    void clear();
    int pageCount() const { return int(_pages.size()); }

private:
    struct Shelf {
        int top, height, used;
    };
    struct Page {
        unsigned texture = 0;
        int side = 0;
        std::vector<Shelf> shelves;

        std::optional<glm::ivec2> reserve(int width, int height);
    };

    struct Spot {
        std::size_t page;
        glm::ivec2 corner;
    };

    static Page makePage(int side);
    /// A page as planned, with no texture yet.
    static Page unmadePage(int side);
    /// Reserves room for a cell on the first page that has it, or on one that `newPage` adds for it.
    static Spot place(std::vector<Page>& pages, glm::ivec2 cell, Page (*newPage)(int side));

    std::vector<Page> _pages;
};

/// Half the size, with colours weighted by alpha so that edges do not darken. Both sides must be even.
SpritePixels halved(const SpritePixels& picture);

} // namespace ys
