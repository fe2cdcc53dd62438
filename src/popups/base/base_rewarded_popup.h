#pragma once

#include "popups/base/base_popup.h"
#include "services/ads/ad_types.h"
#include "ui/buttons/video_status.h"

namespace ys {

/// A popup that pays out against a rewarded video or a skip-it ticket.
class BaseRewardedPopup : public BasePopup {
public:
    void fields(Fields& f) override;

protected:
    /// How a claim would be paid now: a ticket comes before a video. Reports it when there is neither.
    VideoStatus payStatus() const;
    /// SKIP_IT or WATCHED_ADS.
    static BasePopupCloseReason closeReasonFor(VideoStatus status);
    /// Exactly one of the callbacks runs, unless the popup is gone by then.
    void showRewardedVideo(Action onSuccess, Action onFailure, Action onSkipped);

    RewardedAdCategory _rewardedAdCategory = RewardedAdCategory::Upgrade;
    RewardedAdSource _rewardedAdSource = RewardedAdSource::NormalLevel;
};

} // namespace ys
