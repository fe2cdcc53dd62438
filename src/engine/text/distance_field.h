#pragma once

#include <cstdint>
#include <vector>

namespace ys {

/// One byte a pixel, top row first.
struct GreyPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

/// The distance field of an anti-aliased shape, at half its resolution and with `spread` of its own pixels added on
/// every side: 0 that far outside the edge, 255 that far inside. FreeType's own takes several milliseconds a glyph,
/// which would show as a stutter whenever new letters appear.
GreyPicture halfSizeDistanceField(const GreyPicture& cover, int spread);

} // namespace ys
