#pragma once

#include "services/ads/ad_types.h"

#include <string>

namespace ys {

class Fields;

/// The publisher's identifiers of the mediation service's account, which are the settings "adSdkKey" and "adUnit.*".
struct PandroMediationIds {
    static std::string sdkKey();
    static std::string bannerAdUnit();
    static std::string interstitialAdUnit();
    static std::string rewardedAdUnit();
};

/// Where an ad of one kind stands in its life, as the publisher's reports tell it.
enum class AdTrackingState { Requested, Loaded, LoadFailed, Shown, Rewarded, Skipped, DisplayFailed, Closed };

/// What the publisher is told of the current interstitial: why the game asked for it and what became of it.
struct PandroInterstitialAd {
    using InterstitialAdSource = ys::InterstitialAdSource;

    InterstitialAdSource source = InterstitialAdSource::InLevel;
    AdTrackingState state = AdTrackingState::Requested;
    std::string networkName;
    int loadFailures = 0; // since the last load

    void fields(Fields& f);
};

/// What the publisher is told of the current rewarded video. A new one begins once a video has been closed.
struct PandroRewardedAd {
    using RewardedAdCategory = ys::RewardedAdCategory;
    using RewardedAdSource = ys::RewardedAdSource;

    RewardedAdCategory category = RewardedAdCategory::Other;
    RewardedAdSource source = RewardedAdSource::Other;
    std::string item; // the game's reason for the request
    AdTrackingState state = AdTrackingState::Requested;
    std::string networkName;
    int loadFailures = 0;

    void fields(Fields& f);
};

} // namespace ys
