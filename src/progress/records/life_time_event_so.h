/*
 * Declares a record of plain counters that callers change directly, with a list of usage rows
 * found by tag.
 */
#pragma once

#include "framework/data/base_data_asset.h"
#include "progress/records/rows.h"

namespace ys {

/// The saved lifetime counters, and how often each pay-or-watch button was used in this level.
class LifeTimeEventSO : public BaseDataAsset {
public:
    struct RewardedButtonData {
        // The key of the row. The lookup adds a row only when no tag matches, so it makes no
        // duplicates.
        std::string tag;
        int skipItUsage = 0;
        int rewardedUsage = 0;

        void fields(Fields& f);
    };

    void fields(Fields& f) override;
    int getSaveDataOrderId() const override { return 2; }
    std::string saveName() const override { return "VelnoCore.LifeTimeEventSO"; }
    void reset() override;

    // Never null: a missing tag gets a row with both counts at 0. After reset() a kept row is
    // still valid but no longer in the list.
    std::shared_ptr<RewardedButtonData> GetOrCreateRewardedButtonData(std::string_view tag);

    bool firstTimeInitialize = false;
    int watchedRewarded = 0;
    int watchedInterstitial = 0;
    int lastWatchedInterstitialLevel = 0;
    int playTime = 0; // minutes
    Rows<RewardedButtonData> rewardedButtonData;
};

using RewardedButtonData = LifeTimeEventSO::RewardedButtonData;

} // namespace ys
