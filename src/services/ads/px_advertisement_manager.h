#pragma once

#include "framework/events/behaviour.h"
#include "services/ads/ad_tracking.h"

namespace ys {

class AdMediation;
struct AdInfo;

/// The publisher's ad layer over the mediation service. It keeps one ad of each full-screen kind loaded, reports each
/// step to the publisher, and tells the outcomes through its signals. The game talks to AdsManager instead.
class PXAdvertisementManager : public Behaviour {
public:
    /// Makes one when no scene holds it.
    static PXAdvertisementManager& Instance();

    void fields(Fields& f) override;
    /// Reads the settings. Both arguments are ignored.
    void initLegacy(std::string_view appKey = {}, bool isDebugEnabled = false);
    void init(std::string_view appKey) { initLegacy(appKey); }

    /// Logs an error when it is not; so does every call below that needs it.
    bool IsMediationReady() const;
    bool isRewardedVideoAvailable() const;
    void showRewardedVideo(RewardedAdCategory category, RewardedAdSource source, std::string_view item);
    /// One is loaded and not yet shown.
    bool isInterstitialReady() const { return _isInterstitialReady; }
    void showInterstitial(InterstitialAdSource source);

    void loadBanner(bool showWhenLoaded);
    /// Sends ON_BANNER_LOAD each time.
    void showBanner();
    void hideBanner();
    /// In screen units; -1 before the service is up.
    float GetBannerHeight() const;

    AdMediation& mediation();

    std::function<void(PXRewardedAdResult)> rewardedAdResultCallback;
    std::string _bannerBackgroundColor;

    using TextSignal = Signal<const std::string&>;
    static inline Signal<> OnPandroAdsSdkInitializedEvent, OnCrashReportReady;
    // The banner.
    static inline Signal<> OnPandroAdsAdLoadedEvent, OnPandroAdsAdClickedEvent;
    static inline TextSignal OnPandroAdsAdFailedEvent;                                // the error
    static inline TextSignal OnPandroAdsAdExpandedEvent, OnPandroAdsAdCollapsedEvent; // the ad unit
    // Interstitials.
    static inline TextSignal OnPandroAdsInterstitialLoadedEvent;  // the network
    static inline TextSignal OnPandroAdsInterstitialFailedEvent;  // the error of a load
    static inline TextSignal OnPandroAdsInterstitialExpiredEvent; // the ad unit
    static inline Signal<> OnPandroAdsInterstitialShownEvent, OnPandroAdsInterstitialAdShowFailedEvent,
        OnPandroAdsInterstitialClickedEvent, OnPandroAdsInterstitialDismissedEvent;
    // Rewarded videos.
    static inline TextSignal OnPandroAdsRewardedVideoLoadedEvent,
        OnPandroAdsRewardedVideoReceivedRewardEvent;                                                  // the network
    static inline TextSignal OnPandroAdsRewardedVideoLeavingApplicationEvent;                         // the ad unit
    static inline Signal<const std::string&, const std::string&> OnPandroAdsRewardedVideoFailedEvent; // ad unit, error
    static inline Signal<> OnPandroAdsRewardedVideoShownEvent, OnPandroAdsRewardedVideoClickedEvent,
        OnPandroAdsRewardedVideoFailedToPlayEvent, OnPandroAdsRewardedVideoClosedEvent;

private:
    void onAwake() override;
    void onStart() override;

    void listenToBanner();
    void listenToInterstitials();
    void listenToRewardedVideos();
    void onSdkInitialized();
    Routine announceInitialized();
    Routine createBanner();
    void retry(int& attempt, Action load);
    void deliver(PXRewardedAdResult result) const;
    void report(std::string_view event, std::string_view format, const AdInfo* info = nullptr) const;
    void onRevenue(std::string_view format, const AdInfo& info);

    static inline Handle<PXAdvertisementManager> instance;

    Handle<AdMediation> _mediation;
    std::vector<int> defaultTimerList{2, 4, 8, 16, 32, 64};
    std::vector<int> timers; // seconds before the first, second, ... reload after a failure
    bool _isAdaptiveBannerEnabled = true;

    std::string _appKey, _interstitialAdUnit, _rewardedVideoAdUnit, _bannerAdUnit;
    bool _isMediationInitialized = false;
    std::int64_t _mediationInitializeTime = 0; // Unix milliseconds
    bool _isBannerAutoShowEnabled = false;
    bool _isInterstitialReady = false;
    bool _isRewardAvailable = false;
    int _bannerRetries = 0, _interstitialRetries = 0, _rewardedRetries = 0;
    PandroInterstitialAd _pandroInterstitialAd;
    PandroRewardedAd _pandroRewardedAd;

    /// Ad revenue goes to the attribution service in lumps: the first of `threshold`, each later one a share of that.
    struct RevenueForwarding {
        double threshold = 1;
        int frequencyPercentage = 30;

        void add(double revenue) const;
    } _revenueForwardingUtils;
};

} // namespace ys
