/*
 * Holds the data of one chart and fills it on request. A subgraph is added without points but with
 * a callback; addNewData later runs that callback, which can append points through addGraphData.
 */
#include "devtools/charts/graph_data_so.h"

#include "engine/content/fields.h"
#include "platform/log.h"

#include <algorithm>

namespace ys {

REGISTER(GraphDataSO);

void GraphDataSO::SubgraphItemData::fields(Fields& f) {
    f("xAxisData", xAxisData)("yAxisData", yAxisData);
}

// The callback is not listed here, so a subgraph read back from storage has its points but no
// logic to run.
void GraphDataSO::SubgraphData::fields(Fields& f) {
    f("subgraphName", subgraphName)("graphColor", graphColor)("points", points);
}

void GraphDataSO::SubgraphData::addGraphData(float x, float y) {
    points.push_back({x, y});
    Log::info("[GraphDataSO::addGraphData] SubGraph:{0} Point:({1}, {2})", subgraphName, x, y);
}

void GraphDataSO::fields(Fields& f) {
    f("graphName", graphName)("xAxisName", xAxisName)("yAxisName", yAxisName);
    f("_newCalculation", _newCalculation)("subgraphDatas", subgraphDatas);
}

void GraphDataSO::initialize(std::string name, std::string xAxis, std::string yAxis, bool newCalculation) {
    graphName = std::move(name);
    xAxisName = std::move(xAxis);
    yAxisName = std::move(yAxis);
    _newCalculation = newCalculation;
}

void GraphDataSO::addNewSubgraph(std::string subgraphName, Color color, SubgraphData::Logic logic) {
    subgraphDatas.push_back({std::move(subgraphName), color, {}, std::move(logic)});
}

// An unknown name or an empty callback is passed over silently. Old points are not cleared here,
// so a callback that only appends adds to them on each run.
void GraphDataSO::addNewData(std::string_view subgraphName) {
    const auto found = std::ranges::find(subgraphDatas, subgraphName, &SubgraphData::subgraphName);
    if (found != subgraphDatas.end() && found->onGraphDataLogic) found->onGraphDataLogic(*found, _newCalculation);
}

std::string GraphDataSO::jsonFormat() const {
    return toJson(*this);
}

} // namespace ys
