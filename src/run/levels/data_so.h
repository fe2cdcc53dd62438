#pragma once

#include "framework/data/base_data_asset.h"

namespace ys {

/// The saved level record, "records/data". Level 0 is the tutorial, 1 the first of the level list.
class DataSO : public BaseDataSO {
public:
    void fields(Fields& f) override;
    int getSaveDataOrderId() const override { return 0; }
    void reset() override;

    /// The position reached in the level list, from 1; -1 until it has been derived.
    int stageLevel = -1;
    bool isRated = false;
    /// Levels between two requests for a rating.
    int levelFreq = 0;
    bool debugIsRewardedVideoAvailable = false;
    bool debugIsInterstitialReady = false;
};

} // namespace ys
