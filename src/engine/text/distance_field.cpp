#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace ys {
namespace {

constexpr float far = 1e6f;

/// In blocks of a fixed length, which the compiler turns into vector instructions.
void lower(float* __restrict target, const float* __restrict source, int count, float cost) {
    constexpr int block = 16;
    int i = 0;
    for (; i + block <= count; i += block)
        for (int j = 0; j < block; ++j) {
            const float through = source[i + j] + cost;
            target[i + j] = through < target[i + j] ? through : target[i + j];
        }
    for (; i < count; ++i) target[i] = std::min(target[i], source[i] + cost);
}

/// Lowers each of the squared distances to the least that it can reach through any other, up to `reach` pixels away.
/// Running over the end of a row does no harm: the margin keeps the next row's shape out of reach.
void spreadDistances(std::vector<float>& squares, int width, int reach) {
    for (const int stride : {1, width}) {
        const std::vector<float> before = squares;
        for (int step = 1; step <= reach; ++step) {
            const int offset = step * stride, count = int(squares.size()) - offset;
            lower(squares.data(), before.data() + offset, count, float(step * step));
            lower(squares.data() + offset, before.data(), count, float(step * step));
        }
    }
}

/// Away from the edge, distances go to whole pixels and so ripple, which would show in a large outline.
void smoothOutside(GreyPicture& field) {
    constexpr int nearEdge = 112;
    for (const int stride : {1, field.width, 1, field.width}) {
        const std::vector<std::uint8_t> before = field.pixels;
        for (int i = stride; i + stride < int(before.size()); ++i)
            if (before[i] < nearEdge)
                field.pixels[i] = std::uint8_t((before[i - stride] + before[i] + before[i + stride] + 1) / 3);
    }
}

} // namespace

GreyPicture halfSizeDistanceField(const GreyPicture& cover, int spread) {
    GreyPicture field{(cover.width + 1) / 2 + 2 * spread, (cover.height + 1) / 2 + 2 * spread};
    const int width = field.width * 2, margin = spread * 2;
    std::vector<float> outside(std::size_t(width) * field.height * 2, far), inside(outside.size(), 0);
    for (int y = 0; y < cover.height; ++y)
        for (int x = 0; x < cover.width; ++x) {
            const int byte = cover.pixels[y * cover.width + x], at = (y + margin) * width + x + margin;
            if (byte == 0) continue;
            const float depth = float(byte) / 255 - 0.5f; // of the pixel's centre within the shape
            outside[at] = depth < 0 ? depth * depth : 0;
            inside[at] = byte == 255 ? far : depth > 0 ? depth * depth : 0;
        }
    spreadDistances(outside, width, margin);
    spreadDistances(inside, width, margin / 2);

    for (int y = 0; y < field.height; ++y)
        for (int x = 0; x < field.width; ++x) {
            float depth = 0;
            for (const int offset : {0, 1, width, width + 1}) {
                const int at = 2 * (y * width + x) + offset;
                depth += (std::sqrt(inside[at]) - std::sqrt(outside[at])) / 4;
            }
            field.pixels.push_back(std::uint8_t(std::clamp(128 + depth / float(margin) * 127.5f, 0.f, 255.f)));
        }
    smoothOutside(field);
    return field;
}

} // namespace ys
