#pragma once

#include "engine/core/math.h"
#include "framework/data/base_data_asset.h"

#include <functional>
#include <vector>

namespace ys {

/// One stored chart. A balancing tool fills it through the calls below and writes it out with jsonFormat().
class GraphDataSO : public BaseDataAsset {
public:
    struct SubgraphItemData {
        float xAxisData = 0, yAxisData = 0;

        void fields(Fields& f);
    };

    struct SubgraphData {
        /// Fills in the points, by the new calculation or the old.
        using Logic = std::function<void(SubgraphData&, bool newCalculation)>;

        std::string subgraphName;
        Color graphColor;
        std::vector<SubgraphItemData> points;
        Logic onGraphDataLogic;

        void fields(Fields& f);
        void addGraphData(float x, float y);
    };

    void fields(Fields& f) override;
    bool newCalculation() const { return _newCalculation; }
    std::string fileName() const { return "GraphDataSO_" + graphName; }

    void initialize(std::string name, std::string xAxis, std::string yAxis, bool newCalculation);
    void addNewSubgraph(std::string subgraphName, Color color, SubgraphData::Logic logic);
    /// Runs the callback of the first subgraph of that name.
    void addNewData(std::string_view subgraphName);
    std::string jsonFormat() const;

    std::string graphName = "DefaultName";
    std::string xAxisName = "x", yAxisName = "y";
    std::vector<SubgraphData> subgraphDatas;

private:
    bool _newCalculation = false;
};

} // namespace ys
