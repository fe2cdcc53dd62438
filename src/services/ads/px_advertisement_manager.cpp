/*
 * Stands between the game and the mediation: it loads ads, retries failed loads, reports each step
 * to analytics and passes the outcome on through its own signals. `initLegacy` supplies the ad
 * units and retry periods, `onStart` attaches the listeners and starts the mediation, and
 * `onSdkInitialized` begins loading. From then on the mediation's callbacks drive everything, and
 * each closed ad or failed showing starts the next load. `_pandroInterstitialAd` and
 * `_pandroRewardedAd` hold the state of the current ad, and `report` sends it along. Handlers
 * therefore update the state first, report second and signal last.
 */
#include "services/ads/px_advertisement_manager.h"

#include "engine/content/fields.h"
#include "engine/core/enums.h"
#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "framework/remote/remote_config.h"
#include "platform/device_clock.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "progress/inventory/inventory_manager.h"
#include "services/ads/ad_mediation.h"
#include "services/analytics/event_sinks.h"
#include "services/publisher/marlune.h"
#include "services/publisher/marlune_core.h"

namespace ys {

REGISTER(PXAdvertisementManager);

namespace {

using Format = AdMediation::Format;
using State = AdTrackingState;

/// Real seconds.
constexpr int attributionWaitSeconds = 10;
using Id = const std::string&;

/// "2,4,8", also in brackets. Anything else gives the fallback.
std::vector<int> readPeriods(std::string_view text, const std::vector<int>& fallback) {
    // One bad piece rejects the whole list, so "2,x,8" gives the fallback and not 2 and 8. Zero
    // and negative periods count as bad, and quotes are dropped like brackets.
    std::vector<int> periods;
    for (const auto& piece : split(replaceAll(replaceAll(replaceAll(text, "[", ""), "]", ""), "\"", ""), ',')) {
        const auto period = parseInt(piece);
        if (!period || *period <= 0) return fallback;
        periods.push_back(*period);
    }
    return periods;
}

/// The inventory lives with the game's scenes, and a banner can load between two of them.
Routine showUnlessAdFree(PXAdvertisementManager& layer) {
    // The purchase is checked again here, since it may have been made while the banner was
    // loading.
    co_await until([] { return bool(InventoryManager::registeredInstance()); });
    if (!InventoryManager::boughtNoAds()) layer.showBanner();
}

} // namespace

// Looks for a layer in the scene before making one, so callers need no null check and may come
// before the layer has woken.
PXAdvertisementManager& PXAdvertisementManager::Instance() {
    if (!instance) instance = findObject<PXAdvertisementManager>();
    if (!instance) instance = SceneObject::create("PXAdvertisementManager")->addComponent<PXAdvertisementManager>();
    return *instance;
}

void PXAdvertisementManager::fields(Fields& f) {
    f("defaultTimerList", defaultTimerList)("_isAdaptiveBannerEnabled", _isAdaptiveBannerEnabled);
    f("_bannerBackgroundColor", _bannerBackgroundColor);
}

// Created on first use, so a caller may come before `onStart`. Code that runs only after `onStart`
// uses `_mediation` directly.
AdMediation& PXAdvertisementManager::mediation() {
    if (!_mediation) _mediation = object().getOrAddComponent<AdMediation>();
    return *_mediation;
}

void PXAdvertisementManager::onAwake() {
    if (!instance) instance = this;
    object().surviveSceneLoads();
}

void PXAdvertisementManager::onStart() {
    // Listeners go on before the mediation is started, or an early event could be lost.
    listenToBanner();
    listenToInterstitials();
    listenToRewardedVideos();
    OnCrashReportReady();
    // The callback loads with the ad units from `initLegacy`, so that call has to be made before
    // it arrives.
    mediation().initialize(guarded(this, [this] { onSdkInitialized(); }));
}

void PXAdvertisementManager::initLegacy(std::string_view, bool) {
    _appKey = PandroMediationIds::sdkKey();
    _bannerAdUnit = PandroMediationIds::bannerAdUnit();
    _interstitialAdUnit = PandroMediationIds::interstitialAdUnit();
    _rewardedVideoAdUnit = PandroMediationIds::rewardedAdUnit();
    const auto& config = RemoteConfig::GetInstance();
    // Without a usable remote list, the periods set on the component are used.
    timers = readPeriods(config.Get("retry_periods", ""), defaultTimerList);
    _revenueForwardingUtils = {config.GetDouble("rev_fw_threshold", 1.0),
                               config.GetInt("rev_fw_frequency_percentage", 30)};
}

// The flag and the time must be set before the announcement, because the game answers it with
// `loadBanner`, which checks the first and whose routine reads the second.
void PXAdvertisementManager::onSdkInitialized() {
    _mediation->load(Format::Interstitial, _interstitialAdUnit);
    _mediation->load(Format::Rewarded, _rewardedVideoAdUnit);
    _isMediationInitialized = true;
    _mediationInitializeTime = DeviceClock::unixMilliseconds();
    report("OnSdkInitializedEvent", "");
    start(announceInitialized());
}

/// The attribution service files each ad under its device id, so ads wait for it, but not for ever.
Routine PXAdvertisementManager::announceInitialized() {
    // The id is tested before each wait, so one that is already there costs no time, and a missing
    // one holds the signal back for ten seconds at most. The first two loads are already under
    // way; only the game's go-ahead waits.
    for (int second = 0; second < attributionWaitSeconds && Attribution::deviceId().empty(); ++second) {
        Log::info("[PXAdvertisementManager] Waiting for the attribution service's device id");
        co_await realSeconds(1);
    }
    OnPandroAdsSdkInitializedEvent();
}

bool PXAdvertisementManager::IsMediationReady() const {
    if (!_isMediationInitialized)
        Log::error("PXAdvertisementManager is not initialized properly! Please make sure that you registered "
                   "OnSdkInitializedEvent event");
    return _isMediationInitialized;
}

// The banner

void PXAdvertisementManager::loadBanner(bool showWhenLoaded) {
    if (!IsMediationReady()) return;
    // Kept in a field because the banner's loaded callback, which comes much later, has to know
    // whether to show it.
    _isBannerAutoShowEnabled = showWhenLoaded;
    start(createBanner());
}

Routine PXAdvertisementManager::createBanner() {
    // Keeps the banner away from the first two seconds after initialisation. The wait is not cut
    // to what remains: a call at 500 ms creates the banner at about 2500 ms.
    if (DeviceClock::unixMilliseconds() - _mediationInitializeTime <= 2000) co_await realSeconds(2);
    _mediation->createBanner(_bannerAdUnit);
    _mediation->setBannerExtraParameter("adaptive_banner", _isAdaptiveBannerEnabled ? "true" : "false");
    // A text that is not a colour is passed over, and the mediation keeps its own background.
    if (const auto color = parseColor(_bannerBackgroundColor)) _mediation->setBannerBackgroundColor(*color);
}

// The event goes out when the banner is shown, whatever its name says. With automatic showing on,
// it is sent again after each load.
void PXAdvertisementManager::showBanner() {
    mediation().setBannerShown(true);
    dispatchEvent(Events::ON_BANNER_LOAD);
}

void PXAdvertisementManager::hideBanner() {
    mediation().setBannerShown(false);
}

// Answers -1 while the mediation is not ready, so test for it before using the height in a layout.
float PXAdvertisementManager::GetBannerHeight() const {
    return IsMediationReady() ? _mediation->bannerHeight() : -1;
}

void PXAdvertisementManager::listenToBanner() {
    AdCallbacks& on = AdMediation::callbacks(Format::Banner);
    on.loaded.add(this, [this](Id, const AdInfo& info) {
        _bannerRetries = 0;
        report("OnAdLoadedEvent", PXAdFormat::Banner, &info);
        OnPandroAdsAdLoadedEvent();
        // Goes through the routine rather than calling `showBanner`, because the inventory may not
        // exist at this moment.
        if (_isBannerAutoShowEnabled) start(showUnlessAdFree(*this));
    });
    on.loadFailed.add(this, [this](Id, const std::string& error) {
        retry(_bannerRetries, [this] { _mediation->load(Format::Banner, _bannerAdUnit); });
        report("OnAdFailedEvent", PXAdFormat::Banner);
        OnPandroAdsAdFailedEvent(error);
    });
    on.clicked.add(this, [this](Id, const AdInfo& info) {
        report("OnAdClickedEvent", PXAdFormat::Banner, &info);
        OnPandroAdsAdClickedEvent();
    });
}

// Interstitials

void PXAdvertisementManager::showInterstitial(InterstitialAdSource source) {
    // The source is stored first, so that reports about this showing carry it.
    _pandroInterstitialAd.source = source;
    // Dropped as soon as the showing is asked for, so the same ad is not offered twice. The next
    // loaded callback raises it again.
    _isInterstitialReady = false;
    mediation().show(Format::Interstitial);
}

void PXAdvertisementManager::listenToInterstitials() {
    static constexpr auto format = PXAdFormat::Interstitial;
    // Called directly after a closed ad or a failed showing, but through `retry` after a failed
    // load. Without that delay, a lost connection would cause one request after another.
    const auto load = [this] { _mediation->load(Format::Interstitial, _interstitialAdUnit); };
    AdCallbacks& on = AdMediation::callbacks(Format::Interstitial);
    on.loaded.add(this, [this](Id, const AdInfo& info) {
        _isInterstitialReady = true;
        _interstitialRetries = 0;
        _pandroInterstitialAd.state = State::Loaded;
        _pandroInterstitialAd.networkName = info.networkName;
        _pandroInterstitialAd.loadFailures = 0;
        report("OnInterstitialLoadedEvent", format, &info);
        OnPandroAdsInterstitialLoadedEvent(info.networkName);
    });
    on.loadFailed.add(this, [this, load](Id, const std::string& error) {
        _isInterstitialReady = false;
        _pandroInterstitialAd.state = State::LoadFailed;
        // Counts every failure since the last success for the reports, whereas
        // `_interstitialRetries` stops at the length of the period list.
        ++_pandroInterstitialAd.loadFailures;
        retry(_interstitialRetries, load);
        report("OnInterstitialFailedEvent", format);
        OnPandroAdsInterstitialFailedEvent(error);
    });
    on.displayed.add(this, [this](Id, const AdInfo& info) {
        _pandroInterstitialAd.state = State::Shown;
        report("OnInterstitialShownEvent", format, &info);
        OnPandroAdsInterstitialShownEvent();
    });
    on.displayFailed.add(this, [this, load](Id, const std::string&, const AdInfo& info) {
        _isInterstitialReady = false;
        _pandroInterstitialAd.state = State::DisplayFailed;
        // A failed showing spends the ad, so a new one is fetched without delay.
        load();
        report("OnInterstitialFailedToDisplayEvent", format, &info);
        OnPandroAdsInterstitialAdShowFailedEvent();
    });
    on.revenuePaid.add(this, [this](Id, const AdInfo& info) { onRevenue(format, info); });
    on.clicked.add(this, [this](Id, const AdInfo& info) {
        report("OnInterstitialClickedEvent", format, &info);
        OnPandroAdsInterstitialClickedEvent();
    });
    // `AdsManager` answers the interstitial request on the dismissed signal, by which time the
    // next load has been asked for.
    on.hidden.add(this, [this, load](Id, const AdInfo& info) {
        _pandroInterstitialAd.state = State::Closed;
        _isInterstitialReady = false;
        load();
        report("OnInterstitialDismissedEvent", format, &info);
        OnPandroAdsInterstitialDismissedEvent();
        MarluneCore::count(MarluneCounter::Interstitials);
    });
}

// Rewarded videos

bool PXAdvertisementManager::isRewardedVideoAvailable() const {
    // The readiness test comes first because `_mediation` may still be null without it.
    return IsMediationReady() && _mediation->isReady(Format::Rewarded);
}

void PXAdvertisementManager::showRewardedVideo(RewardedAdCategory category, RewardedAdSource source,
                                               std::string_view item) {
    if (!IsMediationReady()) return;
    _pandroRewardedAd.category = category;
    _pandroRewardedAd.source = source;
    // The request reason arrives here and becomes the placement in the reports.
    _pandroRewardedAd.item = item;
    _mediation->show(Format::Rewarded);
}

void PXAdvertisementManager::listenToRewardedVideos() {
    static constexpr auto format = PXAdFormat::RewardedAd;
    const auto load = [this] { _mediation->load(Format::Rewarded, _rewardedVideoAdUnit); };
    AdCallbacks& on = AdMediation::callbacks(Format::Rewarded);
    on.loaded.add(this, [this](Id, const AdInfo& info) {
        _rewardedRetries = 0;
        _pandroRewardedAd.state = State::Loaded;
        _pandroRewardedAd.networkName = info.networkName;
        _pandroRewardedAd.loadFailures = 0;
        report("OnRewardedVideoLoadedEvent", format, &info);
        OnPandroAdsRewardedVideoLoadedEvent(info.networkName);
    });
    // No result is delivered, as a load can fail with no video on screen.
    on.loadFailed.add(this, [this, load](Id adUnitId, const std::string& error) {
        _pandroRewardedAd.state = State::LoadFailed;
        ++_pandroRewardedAd.loadFailures;
        retry(_rewardedRetries, load);
        report("OnRewardedVideoFailedEvent", format);
        OnPandroAdsRewardedVideoFailedEvent(adUnitId, error);
    });
    on.displayed.add(this, [this](Id, const AdInfo& info) {
        // Clears the reward of the previous video, which would otherwise turn a skipped one into a
        // finished one.
        _isRewardAvailable = false;
        _pandroRewardedAd.state = State::Shown;
        report("OnRewardedVideoShownEvent", format, &info);
        OnPandroAdsRewardedVideoShownEvent();
    });
    on.displayFailed.add(this, [this, load](Id, const std::string&, const AdInfo& info) {
        // The request is answered here, since a video that never appeared is not expected to
        // close.
        deliver(PXRewardedAdResult::Failed);
        _pandroRewardedAd.state = State::DisplayFailed;
        load();
        report("OnRewardedVideoFailedToPlayEvent", format, &info);
        OnPandroAdsRewardedVideoFailedToPlayEvent();
    });
    on.revenuePaid.add(this, [this](Id, const AdInfo& info) { onRevenue(format, info); });
    on.clicked.add(this, [this](Id, const AdInfo& info) {
        report("OnRewardedVideoClickedEvent", format, &info);
        OnPandroAdsRewardedVideoClickedEvent();
    });
    on.rewarded.add(this, [this](Id, const AdInfo& info) {
        // Only noted for now. The game is told when the video closes, so the reward does not run
        // behind it.
        _isRewardAvailable = true;
        _pandroRewardedAd.state = State::Rewarded;
        report("OnRewardedVideoReceivedRewardEvent", format, &info);
        OnPandroAdsRewardedVideoReceivedRewardEvent(info.networkName);
        MarluneCore::count(MarluneCounter::RewardedVideos);
    });
    on.hidden.add(this, [this, load](Id, const AdInfo& info) {
        load();
        if (!_isRewardAvailable) _pandroRewardedAd.state = State::Skipped;
        // The one place that tells finished from skipped: the reward must have come before the
        // video was hidden.
        deliver(_isRewardAvailable ? PXRewardedAdResult::Finished : PXRewardedAdResult::Skipped);
        report("OnRewardedVideoClosedEvent", format, &info);
        // Cleared after the report, which still needs the state and the item.
        _pandroRewardedAd = {}; // the next video's
        OnPandroAdsRewardedVideoClosedEvent();
    });
}

void PXAdvertisementManager::deliver(PXRewardedAdResult result) const {
    // An error in the game's handler is held here, so the load, the report and the signal around
    // this call still take place.
    if (rewardedAdResultCallback) safely([&] { rewardedAdResultCallback(result); });
}

// Retries and reports

void PXAdvertisementManager::retry(int& attempt, Action load) {
    // Takes the delay from the list and stays on the last entry: with 2, 4, 8 the waits are 2, 4,
    // 8, 8 seconds, and a successful load starts again at 2. An empty list turns retries off and
    // also keeps the index below in range.
    if (timers.empty()) return;
    attempt = std::min(attempt + 1, int(timers.size()));
    delayedCall(this, float(timers[attempt - 1]), std::move(load));
}

// Failed loads pass no `info`, so their events carry neither network nor revenue. Banners have no
// placement and no state to add.
void PXAdvertisementManager::report(std::string_view event, std::string_view format, const AdInfo* info) const {
    Params params;
    params.Set("event", event).Set("format", format);
    if (format == PXAdFormat::Interstitial) {
        params.Set("placement", enumName(_pandroInterstitialAd.source));
        params.customData = toJson(_pandroInterstitialAd);
    }
    if (format == PXAdFormat::RewardedAd) {
        params.Set("placement", _pandroRewardedAd.item);
        params.customData = toJson(_pandroRewardedAd);
    }
    if (info) params.Set("network", info->networkName).Set("revenue", info->revenue);
    Marlune::Event("ad_event", MarluneCore::currentLevel(), params);
}

// Each paid ad is counted three times over: in analytics, in the running ad value, and towards the
// next forwarded event.
void PXAdvertisementManager::onRevenue(std::string_view format, const AdInfo& info) {
    report("OnAdRevenuePaidEvent", format, &info);
    MarluneCore::addAdValue(float(info.revenue));
    _revenueForwardingUtils.add(info.revenue);
}

void PXAdvertisementManager::RevenueForwarding::add(double revenue) const {
    constexpr std::string_view nextKey = "marlune_revenue_until_forward";
    double left = Preferences::getFloat(nextKey, float(threshold)) - revenue;
    if (left <= 0) {
        Attribution::trackEvent(AttributionTokens::get("AdRevenue"));
        left += threshold * frequencyPercentage / 100;
    }
    // The remainder is kept in the preferences, so the count goes on in the next session. Renaming
    // the key would start it again from the full threshold.
    Preferences::setFloat(nextKey, float(left));
}

} // namespace ys
