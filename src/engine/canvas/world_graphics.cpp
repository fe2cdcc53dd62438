/*
 * Turns the graphics that stand in the world into polygons on a draw list. Loose graphics go
 * first, then the items of each world-space canvas without a parent; both are skipped when their
 * layer is not wanted or the view does not see them. For each one the painter is given a sort
 * position, then a matrix, an opacity and perhaps a mask box, and the graphic paints itself by
 * calling back into the painter. Those settings stay in the painter until replaced, so sortAt must
 * come before the add calls it applies to.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_drawing.h"
#include "engine/canvas/canvas_items.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/graphic_painter.h"
#include "engine/render/draw_list.h"
#include "engine/scene/layer.h"
#include "engine/text/glyph_texture.h"

namespace ys {
namespace {

// World units.
constexpr float reach = 12;        // no graphic extends further from its origin
constexpr float orderStep = 0.02f; // how much nearer each sorting order counts

/// The box of a mask, and the way into its space from that of a graphic.
struct WorldClip {
    Rect box;
    Mat4 toBox;
};

PaintVertex between(const PaintVertex& a, const PaintVertex& b, float share) {
    return {lerp(a.position, b.position, share), lerp(a.uv, b.uv, share), lerp(a.color, b.color, share),
            lerp(a.effect, b.effect, share)};
}

/// What is left of a convex polygon within the box.
std::vector<PaintVertex> clipped(std::span<const PaintVertex> polygon, const WorldClip& clip) {
    std::vector<PaintVertex> kept(polygon.begin(), polygon.end());
    // Cuts the polygon by one side of the box at a time: left and lower limits first, then the
    // upper ones. Depth is the distance inside the current side, negative outside. Each pass works
    // on what the last one left, so an empty result stays empty.
    for (int side = 0; side < 4; ++side) {
        const auto depth = [&](const PaintVertex& corner) {
            const Vec2 point(clip.toBox * Vec4(corner.position, 0, 1));
            return (side < 2 ? point - clip.box.min() : clip.box.max() - point)[side % 2];
        };
        const auto corners = std::exchange(kept, {});
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const PaintVertex &a = corners[i], &b = corners[(i + 1) % corners.size()];
            const float depthA = depth(a), depthB = depth(b);
            if (depthA >= 0) kept.push_back(a);
            // The edge crosses the side, so a corner is added where depth is zero: depths 3 and -1
            // give a share of 0.75. A corner exactly on the side makes the product zero and is not
            // added twice.
            if (depthA * depthB < 0) kept.push_back(between(a, b, depthA / (depthA - depthB)));
        }
    }
    return kept;
}

/// Hands what graphics paint to the world's draw list, in the order of painting.
class WorldPainter final : public GraphicPainter {
public:
    explicit WorldPainter(DrawList& list) : _list(list) {}

    /// Where the graphics that follow are sorted among the transparent things.
    void sortAt(Vec3 position, int order) {
        // Moves only the point used for sorting, not what is drawn: order 4 counts as 0.1 units
        // nearer the camera.
        _sortPosition = position - _list.view().forward * (float(order + 1) * orderStep);
    }

    void add(const Graphic& graphic, const Mat4& matrix, float alpha, std::optional<WorldClip> clip = {}) {
        if (alpha * graphic.alpha() <= 0) return;
        _matrix = graphic.billboard ? facingCamera(matrix) : matrix;
        _alpha = alpha;
        _clip = clip;
        safely([&] { graphic.paint(*this); });
    }

    void polygon(Shading shading, unsigned texture, std::span<const PaintVertex> corners) override {
        // Clipping comes before the matrix is applied, as the corners are still in the graphic's
        // own space, where toBox starts.
        _clip ? emit(shading, texture, clipped(corners, *_clip)) : emit(shading, texture, corners);
    }

    float opacity() const override { return _alpha; }

private:
    void emit(Shading shading, unsigned texture, std::span<const PaintVertex> corners) {
        // Clipping can leave nothing of a polygon.
        if (corners.size() < 3) return;
        const bool glyph = shading == Shading::Glyph;
        _corners.clear();
        for (const PaintVertex& corner : corners) {
            const Color color = corner.color.withAlpha(corner.color.a * _alpha);
            // The glyph shader finds its edge in the slope of the normal.
            _corners.push_back({Vec3(_matrix * Vec4(corner.position, 0, 1)),
                                Vec3(corner.effect.x, 1, 0),
                                corner.uv,
                                toBytes(color),
                                {0, 255, 0, 0}});
        }
        _list.addPolygon(_corners, glyph ? "glyph" : "sprite", glyph ? glyphTexture() : texture, _sortPosition);
    }

    Mat4 facingCamera(const Mat4& matrix) const {
        const View& view = _list.view();
        // Keeps the scale, as the lengths of the first two columns, and the position, but replaces
        // the rotation with the camera's axes. The third column needs no scale because corners
        // have a z of 0.
        return {Vec4(view.right * glm::length(matrix[0]), 0), Vec4(view.up * glm::length(matrix[1]), 0),
                Vec4(view.forward, 0), matrix[3]};
    }

    DrawList& _list;
    std::vector<Vertex> _corners;
    Mat4 _matrix;
    Vec3 _sortPosition;
    float _alpha = 1;
    std::optional<WorldClip> _clip;
};

} // namespace

void collectWorldGraphics(DrawList& list, LayerMask layers) {
    const CanvasSystem& system = systemOf<CanvasSystem>();
    const auto isSeen = [&](const SceneObject& object) {
        return layers.contains(object.layer()) && list.view().sees(object.position(), reach);
    };
    WorldPainter painter(list);
    for (const Graphic* graphic : system.looseGraphics) {
        if (!isSeen(graphic->object())) continue;
        painter.sortAt(graphic->object().position(), graphic->sortingOrder);
        painter.add(*graphic, graphic->object().worldMatrix(), 1);
    }
    for (const Canvas* canvas : system.canvases) {
        if (canvas->parentCanvas() || !canvas->isWorldSpace() || !isSeen(canvas->object())) continue;
        painter.sortAt(canvas->object().position(), canvas->sortingOrder());
        const CanvasItems flat = worldItems(*canvas);
        for (const CanvasItem& item : flat.items) {
            if (!item.graphic) continue;
            std::optional<WorldClip> clip;
            // Clip 0 means that the item has no mask.
            if (item.clip != 0)
                clip = {flat.clips[item.clip].box, glm::inverse(canvas->object().worldMatrix()) * item.matrix};
            painter.add(*item.graphic, item.matrix, item.alpha, clip);
        }
    }
}

} // namespace ys
