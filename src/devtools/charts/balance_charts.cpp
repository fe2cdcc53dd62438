// Bullets a second by collected fire-rate points, by the old and the new calculation.

#include "devtools/charts/chart.h"
#include "devtools/charts/graph_data_so.h"
#include "engine/content/fields.h"
#include "framework/remote/remote_service.h"
#include "framework/singletons/singleton.h"
#include "platform/log.h"
#include "progress/stats/instant_data.h"
#include "progress/stats/math_so.h"

#include <limits>

namespace ys {
namespace {

// One point of a curve: the collected points along x and the resulting bullets a second along y.
Vec2 curvePoint(float collected, bool newCalculation) {
    return {collected, MathSO::getBPSForGraphic(collected, newCalculation, false, false)};
}

/// The right end of the charts. Their default top rate is above the game's, so they also show where the curve is flat.
Vec2 curveEnd() {
    const auto maxFireRate = float(RemoteService::getInt(RemoteKeys::fire_rate_per_second_max_integer, 25));
    const FireRateCalculationFactors factors = MathSO::fireRateCalculationFactor();
    // Works out a shift along the x axis. With a limit of 12 and a factor of 40 it is (12 - 2) *
    // (40 / 20) = 20.
    const float handOver = (MathSO::fireRateCalculationLimit() - 2) * (MathSO::fireRateMaxFactor() / 20);
    // Solves rate = (A * (x - handOver + B)) ^ C for x, to find how many points reach the top
    // rate. With a rate of 25, C = 0.5, A = 5, B = 3 and handOver = 10, this is 625 / 5 - 3 + 10 =
    // 132.
    const float maxCollectable = std::pow(maxFireRate, 1 / factors.getC()) / factors.getA() - factors.getB() + handOver;
    // The height is read from the new curve at that x instead of reusing maxFireRate, so the upper
    // right corner of the chart lies on the curve.
    return curvePoint(float(roundToInt(maxCollectable)), true);
}

} // namespace

/// Draws both curves, and marks where the current run stands on each.
class GraphTestScript : public BaseSingleton<GraphTestScript> {
public:
    void fields(Fields& f) override {
        f("_graph", _graph)("_oldSeries", _oldSeries)("_newSeries", _newSeries)("_pointCount", _pointCount);
        f("_oldCurrentPosition", _oldCurrentPosition)("_newCurrentPosition", _newCurrentPosition);
    }
    void initializeSystem();
    void onChangeSeries();
    void updatePoints();

private:
    void onStart() override { initializeSystem(); }
    void onEnable() override {
        addListener(Events::FIRE_RATE_COLLECTION_CHANGED, &GraphTestScript::updatePoints);
        // Does nothing until initializeSystem has run. After that it catches up on changes missed
        // while the object was disabled.
        updatePoints();
    }
    void onDisable() override { removeAllListeners(); }

    Handle<Chart> _graph;
    Handle<ChartSeries> _oldSeries, _newSeries, _oldCurrentPosition, _newCurrentPosition;
    int _pointCount = 20; // segments of a curve
    // Set once the chart is wired up; until then updatePoints returns at once.
    bool _initialized = false;
};

REGISTER(GraphTestScript);

void GraphTestScript::initializeSystem() {
    const auto logAs = [this](Chart::SeriesSignal& signal, const char* name) {
        // name is captured by value because the handler outlives this call. The handlers are tied
        // to this object and only write to the log.
        signal.add(this, [name](ChartSeries&) { Log::info("[GraphTestScript::{}]", name); });
    };
    logAs(_graph->onPointClick, "onPointClick");
    logAs(_graph->onLineClick, "onLineClick");
    logAs(_graph->onLegendPointClick, "onLegendPointClick");
    logAs(_graph->onLegendLineClick, "onLegendLineClick");
    logAs(_graph->onPointHover, "onPointHover");
    logAs(_graph->onLineHover, "onLineHover");
    _initialized = true;
    onChangeSeries();
    updatePoints();
}

// Recomputes the axes and both curves from the current remote values. It is public so that it can
// be called again when those change.
void GraphTestScript::onChangeSeries() {
    const Vec2 end = curveEnd();
    _graph->xAxis.max = end.x;
    _graph->yAxis.max = _graph->yAxis2.max = end.y;
    // About one tick for every two bullets a second: a top of 24 gives 12 ticks. Both y axes get
    // the same scale, as positionOf places points by yAxis alone.
    _graph->yAxis.ticks = _graph->yAxis2.ticks = roundToInt(end.y / 2);
    _oldSeries->points.clear();
    _newSeries->points.clear();
    // Includes both ends, so 20 segments need 21 points. With an end of 200 they lie 10 apart.
    for (int i = 0; i <= _pointCount; ++i) {
        const float x = end.x * float(i) / float(_pointCount);
        _oldSeries->points.push_back(curvePoint(x, false));
        _newSeries->points.push_back(curvePoint(x, true));
    }
    // Labels are built only in refresh, so it must follow any change to the axes.
    _graph->refresh();
}

void GraphTestScript::updatePoints() {
    if (!_initialized) return;
    // A single point replaces the old one, so the series has no segment to draw. No refresh is
    // needed, as painting reads the points directly and the labels stay the same.
    _oldCurrentPosition->points = {curvePoint(InstantData::collectedFireRate(), false)};
    _newCurrentPosition->points = {curvePoint(InstantData::collectedFireRate(), true)};
}

/// Draws the curves of a stored chart. The x axis counts their points.
class GraphAnalyzer : public BaseSingleton<GraphAnalyzer> {
public:
    void fields(Fields& f) override {
        f("_graphData", _graphData)("_graph", _graph)("_seriesParent", _seriesParent)("_seriesPrefab", _seriesPrefab);
    }
    void initialize();

private:
    void onStart() override { initialize(); }
    void createGraph(const GraphDataSO& asset);

    Handle<GraphDataSO> _graphData;
    Handle<Chart> _graph;
    Handle<SceneObject> _seriesParent;
    Template<ChartSeries> _seriesPrefab;
};

REGISTER(GraphAnalyzer);

void GraphAnalyzer::initialize() {
    if (!_graphData) return;
    // The x axis ends with the shortest curve: for curves of 40 and 60 points it ends at 40.
    // Starting from the largest float lets the first curve set the value.
    float fewestPoints = std::numeric_limits<float>::max();
    for (const auto& subgraph : _graphData->subgraphDatas)
        fewestPoints = std::min(fewestPoints, float(subgraph.points.size()));
    // The height comes from the fire-rate curve and not from the stored points, so a stored chart
    // has the same vertical scale as the live one.
    const float yMax = curveEnd().y;
    _graph->xAxis = {_graphData->xAxisName, fewestPoints, 30};
    _graph->yAxis = {_graphData->yAxisName, yMax, toInt(yMax)};
    _graph->yAxis2 = {"", yMax, toInt(yMax / 2)};
    createGraph(*_graphData);
}

void GraphAnalyzer::createGraph(const GraphDataSO& asset) {
    for (const auto& subgraph : asset.subgraphDatas) {
        // Each stored curve gets its own series object under _seriesParent, which has to lie below
        // the chart for refresh to find it.
        const auto series = instantiate(_seriesPrefab, _seriesParent);
        series->seriesName = subgraph.subgraphName;
        series->lineColor = subgraph.graphColor;
        series->showPoints = series->showLines = true;
        for (const auto& point : subgraph.points) series->points.emplace_back(point.xAxisData, point.yAxisData);
    }
    // Comes after the loop because the chart gathers its series and writes their legend here.
    _graph->refresh();
}

} // namespace ys
