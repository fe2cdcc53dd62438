/*
 * Draws line charts with grid, numbers and a legend, and reports clicks and hovering. refresh()
 * gathers the child series and rebuilds the labels; paint() and the hit tests then work on that
 * cached list. positionOf() and legendMark() place things for both drawing and hit testing, so
 * what is seen and what can be clicked agree. After a change to titles, axes or the set of series,
 * refresh() has to be called, while changed points need no such call.
 */
#include "devtools/charts/chart.h"

#include "engine/canvas/graphic_painter.h"
#include "engine/canvas/pointer.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/text/text.h"

namespace ys {

REGISTER(ChartSeries);
REGISTER(Chart);

namespace {

// Canvas units.
constexpr Vec2 marginLow{76, 96}, marginHigh{76, 140};
constexpr float legendWidth = 210, legendMarkLength = 56;
constexpr float lineWidth = 6, gridWidth = 2;
// How far from a point or line the pointer still counts as on it.
constexpr float touchReach = 14;

int tickCount(const ChartAxis& axis) {
    // At least 1, because the results are used as divisors when the grid and numbers are placed.
    // The upper limit keeps a large value from filling the chart with lines.
    return clamp(axis.ticks, 1, 100);
}

// Builds a rectangle around the segment by stepping half the width to each side. From (0, 0) to
// (10, 0) with width 6, the corners are (0, -3), (0, 3), (10, 3) and (10, -3).
void paintLine(GraphicPainter& painter, Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = normalized(to - from);
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
    painter.sprite({}, std::array{from - side, from + side, to + side, to - side}, color);
}

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    // Gives how far along the segment the nearest place lies. For the point (5, 3) and a segment
    // from (0, 0) to (10, 0) it is 50 / 100 = 0.5, and the distance is 3. Two equal ends would
    // divide by zero, so they use share 0.
    const float share = length > 0 ? glm::dot(point - from, to - from) / (length * length) : 0;
    return glm::distance(point, lerp(from, to, share));
}

} // namespace

void ChartSeries::fields(Fields& f) {
    f("seriesName", seriesName)("lineColor", lineColor)("showPoints", showPoints)("showLines", showLines);
    f("pointSize", pointSize)("points", points);
}

void ChartAxis::fields(Fields& f) {
    f("title", title)("max", max)("ticks", ticks);
}

void Chart::fields(Fields& f) {
    Graphic::fields(f);
    f("xAxis", xAxis)("yAxis", yAxis)("yAxis2", yAxis2)("_labelTemplate", _labelTemplate)("_pointSprite", _pointSprite);
}

Rect Chart::plot() const {
    // The margins leave room for the numbers and titles, and the larger one at the top for the
    // legend too.
    return rectBetween(rect().min() + marginLow, rect().max() - marginHigh);
}

Vec2 Chart::positionOf(Vec2 value) const {
    const Rect area = plot();
    // Both axes start at 0. With xAxis.max at 200, an x of 50 lies a quarter of the way across.
    // yAxis2 plays no part here: it only labels the right side.
    return area.min() + area.size() * Vec2(inverseLerp(0, xAxis.max, value.x), inverseLerp(0, yAxis.max, value.y));
}

Vec2 Chart::legendMark(std::size_t index) const {
    // The centre of a mark. The first lies 28 units from the left edge of the plot and the next
    // 210 further, at 238.
    return {plot().x + legendMarkLength / 2 + legendWidth * float(index), rect().max().y - 44};
}

void Chart::refresh() {
    // std::exchange empties the list before the old labels are destroyed, so _labels does not keep
    // handles to them.
    for (const auto& label : std::exchange(_labels, {})) label->object().destroy();
    _series = getComponentsInChildren<ChartSeries>();
    for (std::size_t i = 0; i < _series.size(); ++i)
        addLabel(_series[i]->seriesName, legendMark(i) + Vec2(legendMarkLength / 2 + 10, 0), {0, 0.5f});

    const Rect area = plot();
    const Vec2 low = area.min(), high = area.max();
    addLabel(xAxis.title, {area.center().x, low.y - 46}, {0.5f, 1});
    addLabel(yAxis.title, {low.x, high.y + 14}, {0, 0});
    addLabel(yAxis2.title, {high.x, high.y + 14}, {1, 0});
    addNumbers(xAxis, {low.x, low.y - 8}, {high.x, low.y - 8}, {0.5f, 1}, 72);
    addNumbers(yAxis, {low.x - 14, low.y}, {low.x - 14, high.y}, {1, 0.5f}, 34);
    addNumbers(yAxis2, {high.x + 14, low.y}, {high.x + 14, high.y}, {0, 0.5f}, 34);
}

void Chart::addNumbers(const ChartAxis& axis, Vec2 from, Vec2 to, Vec2 pivot, float spacing) {
    const int ticks = tickCount(axis);
    // Leaves out numbers that would stand too close together. With 30 ticks over 600 units and a
    // spacing of 72, this is 3.6, rounded up to 4, so ticks 0, 4 and so on up to 28 are labelled.
    // The grid still shows every tick.
    const int stride = std::max(ceilToInt(spacing * float(ticks) / glm::distance(from, to)), 1);
    for (int tick = 0; tick <= ticks; tick += stride) {
        const float share = float(tick) / float(ticks);
        addLabel(formatNumber(axis.max * share, axis.max < 100 ? "0.#" : "0"), lerp(from, to, share), pivot);
    }
}

void Chart::addLabel(std::string_view text, Vec2 position, Vec2 pivot) {
    // An axis without a title gets no label object, as with the second y axis of GraphAnalyzer.
    if (text.empty()) return;
    const auto label = _labels.emplace_back(instantiate(_labelTemplate, &object()));
    label->setText(text);
    label->rectTransform().setPivot(pivot);
    // The size is measured from the text, so the text has to be set first.
    label->rectTransform().setSize({label->preferredWidth(), label->preferredHeight()});
    label->object().setLocalPosition(Vec3(position, 0));
}

void Chart::paint(GraphicPainter& painter) const {
    const Rect area = plot();
    for (int tick = 0; tick <= tickCount(xAxis); ++tick) {
        const float x = area.x + area.width * float(tick) / float(tickCount(xAxis));
        // Tick 0 is the axis itself and is drawn opaque; the other grid lines keep the chart's own
        // alpha.
        paintLine(painter, {x, area.y}, {x, area.max().y}, gridWidth, tick ? color() : color().withAlpha(1));
    }
    for (int tick = 0; tick <= tickCount(yAxis); ++tick) {
        const float y = area.y + area.height * float(tick) / float(tickCount(yAxis));
        paintLine(painter, {area.x, y}, {area.max().x, y}, gridWidth, tick ? color() : color().withAlpha(1));
    }
    for (std::size_t index = 0; index < _series.size(); ++index) {
        const ChartSeries& series = *_series[index];
        const auto paintPoint = [&](Vec2 at) {
            const float radius = series.pointSize / 2;
            painter.sprite(_pointSprite, rectBetween(at - radius, at + radius), series.lineColor);
        };
        if (series.showLines) {
            const Vec2 half{legendMarkLength / 2, 0};
            paintLine(painter, legendMark(index) - half, legendMark(index) + half, lineWidth, series.lineColor);
            // Starts at 1, as each segment joins a point to the one before it. A series with one
            // point draws none.
            for (std::size_t i = 1; i < series.points.size(); ++i)
                paintLine(painter, positionOf(series.points[i - 1]), positionOf(series.points[i]), lineWidth,
                          series.lineColor);
        }
        // Points follow the lines of their series, so they lie on top of them.
        if (series.showPoints) {
            paintPoint(legendMark(index));
            for (const Vec2& point : series.points) paintPoint(positionOf(point));
        }
    }
}

/// Any point comes before a line; of two points or two lines, the one drawn last.
Chart::Hit Chart::hitAt(Vec2 position) const {
    Hit hit;
    for (const auto& series : _series)
        for (std::size_t i = 0; i < series->points.size(); ++i) {
            // A point replaces whatever was found before. A line does so only while no point has
            // been found, which the onPoint test ensures.
            const Vec2 point = positionOf(series->points[i]);
            if (series->showPoints && glm::distance(position, point) <= touchReach)
                hit = {series, true};
            else if (series->showLines && i > 0 && !hit.onPoint &&
                     distanceToSegment(position, positionOf(series->points[i - 1]), point) <= touchReach)
                hit = {series, false};
        }
    return hit;
}

void Chart::click(Vec2 position) {
    for (std::size_t i = 0; i < _series.size(); ++i) {
        const Vec2 offset = glm::abs(position - legendMark(i));
        // The area reaches 28 units from the centre each way: half the mark's length across and
        // twice touchReach up or down.
        if (offset.x > legendMarkLength / 2 || offset.y > 2 * touchReach) continue;
        // With both shown, the middle 14 units to each side count as the point and the rest as the
        // line. Without lines the whole mark counts as the point.
        const bool onPoint = !_series[i]->showLines || (_series[i]->showPoints && offset.x <= touchReach);
        // Returns at once, so one click raises a single signal and a legend click is not tested
        // against the curves.
        return (onPoint ? onLegendPointClick : onLegendLineClick)(*_series[i]);
    }
    if (const Hit hit = hitAt(position); hit.series) (hit.onPoint ? onPointClick : onLineClick)(*hit.series);
}

void Chart::onUpdate() {
    const Vec2 position = rectTransform().toLocal(Input::mousePosition());
    const bool pointedAt = rect().contains(position) && !Pointer::raycast(Input::mousePosition());
    if (pointedAt && Input::mouseButtonDown()) click(position);
    const Hit hit = pointedAt ? hitAt(position) : Hit{};
    // Stores the new hit and compares it with the last one, so hovering is signalled on a change
    // and not in every frame. Moving off everything resets _hovered without a signal, so coming
    // back signals again.
    if (std::exchange(_hovered, hit) != hit && hit.series) (hit.onPoint ? onPointHover : onLineHover)(*hit.series);
}

} // namespace ys
