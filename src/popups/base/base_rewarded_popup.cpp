/*
 * Decides how a reward is paid for and starts the video when one is needed. A ticket wins over a
 * ready video, and the chosen status later becomes the reason with which the popup closes.
 */
#include "popups/base/base_rewarded_popup.h"

#include "engine/content/fields.h"
#include "progress/inventory/inventory_items.h"
#include "progress/inventory/inventory_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace ys {

REGISTER(BaseRewardedPopup);

void BaseRewardedPopup::fields(Fields& f) {
    BasePopup::fields(f);
    f("_rewardedAdCategory", _rewardedAdCategory)("_rewardedAdSource", _rewardedAdSource);
}

VideoStatus BaseRewardedPopup::payStatus() const {
    if (InventoryManager::HasInventoryItem<SkipitTicketItemSO>()) return VideoStatus::SkipIt;
    if (const auto ads = AdsManager::instance(); ads && ads->hasRewardedVideo()) return VideoStatus::Ads;
    // Sent on each call that finds neither, so refreshing a pay button can report it again.
    AnalyticsManager::eventAdIsNotReady(enumName(_popupType), "popup");
    return VideoStatus::NoAvailableAds;
}

BasePopupCloseReason BaseRewardedPopup::closeReasonFor(VideoStatus status) {
    return status == VideoStatus::SkipIt ? BasePopupCloseReason::SKIP_IT : BasePopupCloseReason::WATCHED_ADS;
}

void BaseRewardedPopup::showRewardedVideo(Action onSuccess, Action onFailure, Action onSkipped) {
    const auto ads = AdsManager::instance();
    // With no ads manager the failure is reported before this returns, so onFailure must not be
    // empty.
    if (!ads) return onFailure();
    ads->showRewardedVideo(_rewardedAdCategory, _rewardedAdSource, enumName(_popupType), guarded(this, onSuccess),
                           guarded(this, onFailure), guarded(this, onSkipped));
}

} // namespace ys
