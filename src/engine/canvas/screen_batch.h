#pragma once

#include "engine/canvas/canvas_items.h"
#include "engine/canvas/graphic_painter.h"

namespace ys {

/// Gathers what the screen's graphics paint into few draw calls: polygons join an earlier batch of their kind whenever
/// nothing painted in between overlaps them.
class ScreenBatch final : public GraphicPainter {
public:
    struct Vertex {
        Vec2 position, uv;
        std::uint32_t color;
        Vec2 effect;
    };
    struct Kind {
        Shading shading;
        unsigned texture;
        int clip;

        bool operator==(const Kind&) const = default;
    };
    struct Batch {
        Kind kind;
        std::vector<std::uint32_t> indices;
        std::vector<Rect> covered;
    };

    void build(const CanvasItems& screen, float pixelsPerScreenUnit);
    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<Batch>& batches() const { return _batches; }

    void polygon(Shading shading, unsigned texture, std::span<const PaintVertex> corners) override;
    float opacity() const override { return _item->alpha; }

private:
    void endRun();

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;

    const CanvasItem* _item = nullptr;
    Rect _clipBox;
    float _pixelsPerUnit = 1;

    // The polygons of one kind that the item has painted in a row.
    Kind _runKind{};
    std::vector<std::uint32_t> _runIndices;
    Vec2 _runMin, _runMax;
};

} // namespace ys
