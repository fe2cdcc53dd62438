#pragma once

#include "framework/data/base_data_asset.h"

namespace ys {

/// The saved purchase totals that every offer request reports.
class OfferMetaDataSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;
    std::string saveName() const override { return "VelnoCore.OfferMetaDataSO"; }
    void reset() override;

    int totalIAPCount = 0;
    float totalIAPLTV = 0;
};

} // namespace ys
