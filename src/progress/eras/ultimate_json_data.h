#pragma once

#include <string>
#include <vector>

namespace ys {

class Fields;

struct UltimateLevelJsonData {
    float cooldown = 0; // seconds
    float duration = 0;

    void fields(Fields& f);
};

/// What every row of the document "ultimates_data_json" has. The ultimates read their rows themselves, since each kind
/// adds values of its own.
struct UltimateJsonData {
    std::string id;
    std::string name;
    std::string description;
    std::vector<UltimateLevelJsonData> levelDatas;

    void fields(Fields& f);
};

} // namespace ys
