#pragma once

#include "engine/canvas/sprite.h"

#include <string>

namespace ys {

/// A grid of labelled square pictures, filled row by row.
class Sheet {
public:
    Sheet(int count, int columns, int cell);

    void add(const SpritePixels& picture, const std::string& title, const std::string& note);
    /// False when the file cannot be written.
    bool save(const std::string& path) const;

private:
    void write(std::string text, int x, int y);
    std::uint8_t* pixel(int x, int y) { return &_page.rgba[(size_t(y) * _page.width + x) * 4]; }

    int _columns, _cell, _added = 0;
    SpritePixels _page;
};

} // namespace ys
