/*
 * Cuts a rectangle of picture or plain colour into columns and rows of strips and hands each
 * visible cell to the painter as a convex polygon. paint() finds the rectangle, then the part a
 * bar fill leaves, then the strips: three per axis for sliced borders, otherwise one per repeat. A
 * strip ties a stretch of the object to a stretch of the picture, so a cell cut short by a fill
 * still finds the right picture coordinates. A radial fill cuts the cells once more, into wedges
 * around the middle.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/graphic_painter.h"
#include "engine/content/fields.h"

namespace ys {

REGISTER(Image);

namespace {

constexpr int maxRepeats = 64; // along one axis

/// A stretch of one axis, and the stretch of the picture (0 to 1) that it shows.
struct Strip {
    float from, to, pictureFrom, pictureTo;

    // Needs a strip with some length; paint() skips empty cells before it gets here.
    float pictureAt(float place) const { return lerpUnclamped(pictureFrom, pictureTo, (place - from) / (to - from)); }
};

// The ends keep their length and the middle takes the rest. From 0 to 100 with ends of 10 and 20
// and picture shares of 0.25, the strips are 0 to 10, 10 to 80 and 80 to 100, showing 0 to 0.25,
// 0.25 to 0.75 and 0.75 to 1.
std::vector<Strip> slice(float from, float to, float low, float high, float pictureLow, float pictureHigh) {
    return {{from, from + low, 0, pictureLow},
            {from + low, to - high, pictureLow, 1 - pictureHigh},
            {to - high, to, 1 - pictureHigh, 1}};
}

/// Sprites share an atlas, so repeating has to be done with geometry.
std::vector<Strip> tile(float from, float to, float start, float count) {
    std::vector<Strip> strips;
    // Places below are divided by the limited count, so beyond the limit the tiles grow to cover
    // the whole stretch instead of leaving a gap.
    count = std::min<float>(count, maxRepeats);
    start -= std::floor(start);
    // Each round adds the part of one repeat that is in range. A start of 0.5 and a count of 2
    // give a half, a whole and a half picture, ending at 0.25, 0.75 and 1 of the way.
    for (float whole = 0; whole < start + count; ++whole) {
        const float first = std::max(start, whole), last = std::min(start + count, whole + 1);
        strips.push_back({lerpUnclamped(from, to, (first - start) / count),
                          lerpUnclamped(from, to, (last - start) / count), first - whole, last - whole});
    }
    return strips;
}

/// A convex polygon: a rectangle with a few corners cut off.
struct Outline {
    // A cut adds at most one corner to a convex polygon, so a rectangle cut twice has at most six.
    std::array<Vec2, 8> points;
    int count = 0;

    /// The part that lies on the side of `normal`, seen from `origin`.
    Outline cut(Vec2 origin, Vec2 normal) const {
        Outline kept;
        for (int i = 0; i < count; ++i) {
            const Vec2 a = points[i], b = points[(i + 1) % count];
            // The signed heights tell the side, and their ratio where an edge crosses: heights 3
            // and -1 put the new corner 3/4 along it. A corner right on the line is kept once,
            // since the product is then 0.
            const float heightA = glm::dot(a - origin, normal), heightB = glm::dot(b - origin, normal);
            if (heightA >= 0) kept.points[kept.count++] = a;
            if (heightA * heightB < 0) kept.points[kept.count++] = a + (b - a) * (heightA / (heightA - heightB));
        }
        return kept;
    }
};

/// The part of `cell` between two directions at most half a turn apart, in degrees clockwise from the top.
Outline wedge(const Outline& cell, Vec2 center, float from, float to) {
    // Gives the normal of the half plane clockwise of a direction: for 0, the top, it points
    // right, and for 90 it points down.
    const auto clockwiseOf = [](float degrees) {
        return Vec2(std::cos(glm::radians(degrees)), -std::sin(glm::radians(degrees)));
    };
    // What two half planes share is the wanted wedge only up to half a turn, hence the limit.
    return cell.cut(center, clockwiseOf(from)).cut(center, -clockwiseOf(to));
}

/// The distance of a point from the middle of a slanted band, in half widths.
float shineAt(Vec2 point, const Rect& area, float progress) {
    const Vec2 direction(0.9f, -0.44f);
    const float reach = glm::dot(area.size(), glm::abs(direction)) / 2, halfWidth = reach * 0.22f;
    // At progress 0 and 1 the band lies just outside the area. With a reach of 100 and a half
    // width of 22 it starts at -122, so the nearest corner, at -100, gets 1, the band's edge.
    return (glm::dot(point - area.center(), direction) - (progress * 2 - 1) * (reach + halfWidth)) / halfWidth;
}

// Moves one side inward: a width of 200 at amount 0.25 loses 150 from the right, or from the left
// when reversed.
Rect filledPart(Rect area, int axis, float amount, bool reversed) {
    Vec2 min = area.min(), max = area.max();
    (reversed ? min : max)[axis] += area.size()[axis] * (1 - amount) * (reversed ? 1.f : -1.f);
    return rectBetween(min, max);
}

} // namespace

void Image::fields(Fields& f) {
    Graphic::fields(f);
    f("sprite", _sprite)("type", type)("keepAspect", keepAspect)("borderScale", borderScale)("uvRect", uvRect);
    f("fill", fill)("fillAmount", _fillAmount)("fillReversed", fillReversed)("fillStart", fillStart)("grey", grey);
}

void Image::setSprite(Sprite sprite) {
    // The layout depends on the sprite's size alone, so swapping pictures of one size causes no
    // rebuild.
    const bool resized = sprite.size() != _sprite.size();
    _sprite = sprite;
    if (resized) Layout::markDirty(object());
}

LayoutSize Image::layoutSize(int axis) const {
    if (!_sprite || _sprite.borders().any() || type == ImageType::Tiled) return {};
    return {.preferred = _sprite.size()[axis]};
}

Rect Image::drawnRect() const {
    const auto transform = getComponent<RectTransform>();
    if (!transform) return rectBetween(-_sprite.size() / 2.f, _sprite.size() / 2.f);
    const Rect area = transform->rect();
    if (!keepAspect || !_sprite) return area;
    // The smaller ratio fits both ways: a 100 by 50 sprite in a 200 by 200 area is scaled by 2 and
    // centred as 200 by 100.
    const Vec2 size = _sprite.size() * std::min(area.width / _sprite.size().x, area.height / _sprite.size().y);
    return rectBetween(area.center() - size / 2.f, area.center() + size / 2.f);
}

Padding Image::drawnBorders(Vec2 size) const {
    const SpriteBorders borders = _sprite.borders();
    if (type != ImageType::Sliced || !borders.any()) return {};
    // Both axes share one scale, so corners keep their shape. Borders of 30 and 30 across a width
    // of 40 bring it down to 2/3, or 20 each.
    float scale = borderScale * unitScale();
    if (const float sum = borders.left + borders.right; sum > 0) scale = std::min(scale, size.x / sum);
    if (const float sum = borders.top + borders.bottom; sum > 0) scale = std::min(scale, size.y / sum);
    return {borders.left * scale, borders.top * scale, borders.right * scale, borders.bottom * scale};
}

void Image::paint(GraphicPainter& painter) const {
    const Rect whole = drawnRect();
    // Clamped here as well, because fields() hands out the amount itself, past the setter.
    const float amount = fill == FillMethod::None ? 1 : clamp01(_fillAmount);
    if (whole.width <= 0 || whole.height <= 0 || amount <= 0) return;
    const bool bar = fill == FillMethod::Horizontal || fill == FillMethod::Vertical;
    const Rect shown = bar ? filledPart(whole, fill == FillMethod::Vertical, amount, fillReversed) : whole;

    std::vector<Strip> columns, rows;
    if (Padding edge = drawnBorders(whole.size()); edge != Padding{}) {
        // A sliced bar gets shorter instead of being cut off, which keeps its rounded end.
        const Vec2 squeeze = glm::min(Vec2(1), shown.size() / glm::max(Vec2(edge.along(0), edge.along(1)), 1e-6f));
        const SpriteBorders borders = _sprite.borders();
        const Vec2 size = _sprite.size();
        // The ends are squeezed in length but still show their full share of the sprite: two ends
        // of 20 in a bar 10 long take 5 each.
        columns = slice(shown.x, shown.max().x, edge.left * squeeze.x, edge.right * squeeze.x, borders.left / size.x,
                        borders.right / size.x);
        rows = slice(shown.y, shown.max().y, edge.bottom * squeeze.y, edge.top * squeeze.y, borders.bottom / size.y,
                     borders.top / size.y);
    } else {
        Vec2 count = uvRect.size();
        if (type == ImageType::Tiled && _sprite) count *= whole.size() / (_sprite.size() * borderScale * unitScale());
        // The tiles are laid over the whole rectangle and cut to the shown part later, so the
        // picture stays still while a bar fills.
        columns = tile(whole.x, whole.max().x, uvRect.x, count.x);
        rows = tile(whole.y, whole.max().y, uvRect.y, count.y);
    }

    const SpriteRegion region = _sprite.region();
    const bool shines = shine > 0 && shine < 1;
    const Shading shading = shines || grey ? Shading::SpriteEffects : _sprite ? Shading::Sprite : Shading::Solid;
    for (const Strip& row : rows)
        for (const Strip& column : columns) {
            const Rect cell = intersection(rectBetween({column.from, row.from}, {column.to, row.to}), shown);
            if (cell.width <= 0 || cell.height <= 0) continue;
            const auto emit = [&](const Outline& outline) {
                std::array<PaintVertex, 8> vertices;
                for (int i = 0; i < outline.count; ++i) {
                    const Vec2 point = outline.points[i];
                    vertices[i] = {point, region.uv({column.pictureAt(point.x), row.pictureAt(point.y)}), color(),
                                   Vec2(grey, shines ? shineAt(point, whole, shine) : PaintVertex::noShine)};
                }
                if (outline.count >= 3)
                    painter.polygon(shading, region.texture, std::span(vertices).first(outline.count));
            };
            Outline outline{.count = 4};
            std::ranges::copy(cornersOf(cell), outline.points.begin());
            // A full circle needs no cutting, so the cell goes out in one piece.
            if (fill != FillMethod::Radial || amount >= 1) {
                emit(outline);
                continue;
            }
            // Split in two because a wedge spans at most half a turn: 0.75 sweeps 270 degrees, as
            // two wedges of 135. Reversed, the sweep ends at the start angle instead.
            const float sweep = amount * 360, from = fillReversed ? fillStart - sweep : fillStart;
            emit(wedge(outline, whole.center(), from, from + sweep / 2));
            emit(wedge(outline, whole.center(), from + sweep / 2, from + sweep));
        }
}

} // namespace ys
