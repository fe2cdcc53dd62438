#pragma once

#include "engine/scene/template.h"
#include "framework/data/base_data_asset.h"

namespace ys {

class BaseEvolvableObject;

enum class HittableType { Magazine, Guard };

struct EvolveData {
    int evolveId = 0;
    Template<BaseEvolvableObject> objectTemplate; // "template" in content

    void fields(Fields& f);
    bool operator==(const EvolveData&) const = default;
};

/// Its evolveId is the guard's id.
using GuardData = EvolveData;

/// The stages through which a magazine or guard evolves.
class EvolveDataListSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;
    /// Null when there is none.
    const EvolveData* getDataById(int evolveId) const;

    HittableType hittableType = HittableType::Magazine;
    std::vector<EvolveData> dataList;
};

} // namespace ys
