#pragma once

#include "engine/tween/tween.h"
#include "framework/singletons/singleton.h"
#include "services/ads/ad_types.h"

#include <map>

namespace ys {

struct AdInfo;

/// The game's only door to advertising. It gates interstitials by remote switch, level and timer, answers each request
/// through exactly one of its callbacks, and reports every step on the bus. A callback may come after its caller is
/// gone, so wrap it in `guarded`.
class AdsManager : public SingletonDontDestroy<AdsManager> {
public:
    bool hasRewardedVideo() const;
    bool hasInterstitial() const;

    /// `requestReason` names the reward in analytics. A refusal is answered before this returns.
    void showRewardedVideo(RewardedAdCategory category, RewardedAdSource source, std::string requestReason,
                           Action onSuccess, Action onFailure = {}, Action onSkipped = {});
    /// Succeeds when the ad is closed, or at once for a player without ads. Fails at once when a gate refuses.
    void showInterstitial(InterstitialAdSource source, InterstitialAdsType adsType, Action onSuccess = {},
                          Action onFailure = {});

    static bool IsCrashReportReady();
    static void setIsCrashReportReady(bool ready);

private:
    void onAwake() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void onFocus(bool focused) override;
    void onQuit() override;

    void updateWithRemoteData();
    void registerEvents();
    Routine loadBanner();
    void fixAudio();
    bool isInterstitialReady(InterstitialAdsType adsType);
    void resetInterstitialTimer();
    void invokeInterstitialSuccess();
    void invokeInterstitialFailure();
    void RewardedAdResultCallback(PXRewardedAdResult result);
    std::string reasonText() const;

    // What the ad layer tells: ads_manager_callbacks.cpp
    void OnCrashReportReady();
    void OnPandroAdsSdkInitializedEvent();
    void OnPandroBannerLoaded();
    void OnPandroAdsInterstitialLoadedEvent(const std::string& network);
    void OnPandroAdsInterstitialShownEvent(const std::string& adUnitId, const AdInfo& info);
    void OnPandroAdsInterstitialClickedEvent();
    void OnPandroAdsInterstitialDismissedEvent();
    void OnPandroAdsInterstitialFailedEvent(const std::string& error);
    void OnPandroAdsInterstitialDisplayFailedEvent(const std::string& adUnitId, const std::string& error,
                                                   const AdInfo& info);
    void OnPandroAdsRewardedVideoLoadedEvent(const std::string& network);
    void OnPandroAdsRewardedVideoShownEvent(const std::string& adUnitId, const AdInfo& info);
    void OnPandroAdsRewardedVideoClickedEvent();
    void OnPandroAdsRewardedVideoReceivedRewardEvent(const std::string& network);
    void OnPandroAdsRewardedVideoClosedEvent();
    void OnPandroAdsRewardedVideoFailedToPlayEvent();
    void OnPandroAdsRewardedVideoFailedEvent(const std::string& adUnitId, const std::string& error);

    Action _rewardedVideoOnSuccessCallback, _rewardedVideoOnFailureCallback, _rewardedVideoOnSkippedCallback;
    Action _interstitialOnSuccessCallback, _interstitialOnFailureCallback;
    std::map<InterstitialAdsType, bool> _interstitialInfoDict;
    // Seconds of game time.
    float _interstitialInterval = 0;
    float _interstitialRewardedInterval = 0;
    float _activeInterstitialInterval = 0;
    float _elapsedTime = 0;
    int _interstitialMinLevelRequirement = 0;
    InterstitialAdSource _lastInterstitialAdSource = InterstitialAdSource::InLevel;
    std::string _lastRewardedRequestType;
    std::string _lastNetworkName, _lastInterNetworkName;
    bool _isSDKInitialized = false;
    Tween _fixAudioTween;
    std::vector<Action> _subscriptions; // each undoes one
};

} // namespace ys
