#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"
#include "engine/scene/template.h"

namespace ys {

class Text;

/// One curve of the Chart above it.
class ChartSeries : public Component {
public:
    void fields(Fields& f) override;

    std::string seriesName;
    Color lineColor;
    bool showPoints = true, showLines = true;
    float pointSize = 12;
    /// In the units of the axes.
    std::vector<Vec2> points;
};

/// It starts at 0.
struct ChartAxis {
    std::string title;
    float max = 1;
    /// The marks after 0. Where they crowd, only some carry a number.
    int ticks = 10;

    void fields(Fields& f);
};

/// A line chart with a legend, of the series below it. Its own colour is that of the grid. It lies over the
/// game, so it takes no touch away: it only watches those that no control wants.
class Chart : public Graphic {
public:
    using SeriesSignal = Signal<ChartSeries&>;

    void fields(Fields& f) override;
    void paint(GraphicPainter& painter) const override;

    /// Call it after a change of the axes or of the set of series. Points may change at any time.
    void refresh();
    /// Where a value lies, in the object's space. One beyond an axis is held at its end.
    Vec2 positionOf(Vec2 value) const;

    ChartAxis xAxis, yAxis, yAxis2;
    SeriesSignal onPointClick, onLineClick, onLegendPointClick, onLegendLineClick, onPointHover, onLineHover;

private:
    struct Hit {
        ChartSeries* series = nullptr;
        bool onPoint = false;
        bool operator==(const Hit&) const = default;
    };

    void onUpdate() override;
    void click(Vec2 position);
    Rect plot() const;
    /// The middle of the sample line in a series' legend entry.
    Vec2 legendMark(std::size_t index) const;
    Hit hitAt(Vec2 position) const;
    void addLabel(std::string_view text, Vec2 position, Vec2 pivot);
    void addNumbers(const ChartAxis& axis, Vec2 from, Vec2 to, Vec2 pivot, float spacing);

    Template<Text> _labelTemplate;
    Sprite _pointSprite;
    std::vector<Handle<ChartSeries>> _series;
    std::vector<Handle<Text>> _labels;
    Hit _hovered;
};

} // namespace ys
