/*
 * Turns the screen's items into one vertex list and batches of triangle indices. `build` sets the
 * item's state and calls its graphic's `paint`, which hands shapes back through `polygon`.
 * Polygons of equal kind gather in a run, and `endRun` moves the run into a batch. A run must end
 * before the kind or the clip box changes, because its bounds are cut to the current box.
 */
#include "engine/canvas/screen_batch.h"

#include "engine/canvas/graphic.h"

#include <ranges>

namespace ys {
namespace {
constexpr float faintest = 1.f / 255;
constexpr float offBrightness = 0.88f;
} // namespace

void ScreenBatch::build(const CanvasItems& screen, float pixelsPerScreenUnit) {
    _vertices.clear();
    _batches.clear();
    for (const CanvasItem& item : screen.items) {
        if (!item.graphic || item.alpha * item.graphic->alpha() < faintest) continue;
        const float areaScale = std::abs(glm::determinant(glm::mat2(Vec2(item.matrix[0]), Vec2(item.matrix[1]))));
        // Written so that NaN is skipped too. With an area of 0, `polygon` would divide a glyph's
        // effect by zero.
        if (!(areaScale > 0)) continue;
        _item = &item;
        _clipBox = screen.clips[item.clip].box;
        _pixelsPerUnit = std::sqrt(areaScale) * pixelsPerScreenUnit;
        safely([&] { item.graphic->paint(*this); });
        endRun();
    }
}

void ScreenBatch::polygon(Shading shading, unsigned texture, std::span<const PaintVertex> corners) {
    if (_item->grey && shading == Shading::Sprite) shading = Shading::SpriteEffects;
    const auto first = std::uint32_t(_vertices.size());
    Vec2 min(INFINITY), max(-INFINITY);
    for (const PaintVertex& corner : corners) {
        const Vec2 position(_item->matrix * Vec4(corner.position, 0, 1));
        Vec4 color(corner.color.r, corner.color.g, corner.color.b, corner.color.a * _item->alpha);
        Vec2 effect = corner.effect;
        if (shading == Shading::Glyph) {
            effect.y /= _pixelsPerUnit;
        } else if (_item->grey) {
            effect.x = 1;
            color *= Vec4(Vec3(offBrightness), 1);
        }
        _vertices.push_back({position, corner.uv, glm::packUnorm4x8(color), effect});
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    // No index refers to these vertices yet, so they can simply be dropped.
    if (!overlaps(rectBetween(min, max), _clipBox)) return _vertices.resize(first);

    const Kind kind{shading, texture, _item->clip};
    if (kind != _runKind) endRun();
    _runKind = kind;
    _runMin = _runIndices.empty() ? min : glm::min(_runMin, min);
    _runMax = _runIndices.empty() ? max : glm::max(_runMax, max);
    // A fan around the first corner: four corners from vertex 10 give 10, 11, 12 and 10, 12, 13.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        _runIndices.insert(_runIndices.end(), {first, first + i - 1, first + i});
}

void ScreenBatch::endRun() {
    if (_runIndices.empty()) return;
    const Rect box = intersection(rectBetween(_runMin, _runMax), _clipBox);
    Batch* home = nullptr;
    // Goes back from the newest batch, as the run may only pass batches that it does not overlap.
    // An overlapped batch of its own kind can still take it, since the indices are appended and so
    // drawn later.
    for (Batch& batch : _batches | std::views::reverse) {
        if (batch.kind == _runKind) home = &batch;
        if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return overlaps(box, other); })) break;
    }
    if (!home) home = &_batches.emplace_back(Batch{_runKind});
    home->indices.insert(home->indices.end(), _runIndices.begin(), _runIndices.end());
    home->covered.push_back(box);
    _runIndices.clear();
}

} // namespace ys
