/*
 * Decides whether an advertisement may be shown and tells the requester how it ended. An
 * interstitial has to pass the no-ads purchase, the SDK flag, the loaded ad, the remote switch,
 * the level and the timer, while a rewarded video needs only the SDK and a loaded video. Callbacks
 * are stored before the layer is asked to show anything, and its signals or its result callback
 * run them later. Both kinds of ad share `_elapsedTime` and `_activeInterstitialInterval`, so a
 * rewarded video also moves the next interstitial. Subscribing has to come before the SDK
 * announces itself, since that signal sets `_isSDKInitialized`.
 */
#include "services/ads/ads_manager.h"

#include "devtools/admin_panel.h"
#include "engine/audio/audio_output.h"
#include "engine/content/registry.h"
#include "engine/core/enums.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "framework/crash/crash_report_proxy.h"
#include "framework/events/dispatcher.h"
#include "framework/remote/remote_service.h"
#include "platform/log.h"
#include "progress/inventory/inventory_manager.h"
#include "services/ads/ad_mediation.h"
#include "services/ads/px_advertisement_manager.h"

namespace ys {

REGISTER(AdsManager);

namespace {

using Layer = PXAdvertisementManager;

/// Takes a copy, as the callback may make the next request. Its errors must not stop the manager's own steps.
void answer(Action callback) {
    if (callback) safely(callback);
}

// The rule of 40 signs is passed once and used by index, so `{0}` prints it both above and below
// the line.
std::string framed(std::string_view line) {
    return fmt::format("\n\t\t{0}\n\t\t{1}\n\t\t{0}", std::string(40, '='), line);
}

} // namespace

/// Gives the banner its background.
class BannerManager : public BaseSingleton<BannerManager> {
    // Setting the text is enough, because the layer parses it in `createBanner`. It has to be in
    // place before that routine gets there.
    void onStart() override { Layer::Instance()._bannerBackgroundColor = "#ffffff"; }
};
REGISTER(BannerManager);

bool AdsManager::IsCrashReportReady() {
    return CrashReportProxy::isReady();
}

void AdsManager::setIsCrashReportReady(bool ready) {
    CrashReportProxy::setReady(ready);
}

void AdsManager::onAwake() {
    SingletonDontDestroy::onAwake();
    updateWithRemoteData();
}

void AdsManager::updateWithRemoteData() {
    using namespace RemoteKeys;
    // These values are read once, on waking, so a remote change during the session does not reach
    // the gates.
    _interstitialInterval = RemoteService::getFloat(interstitial_timer_float, 45);
    _interstitialRewardedInterval = RemoteService::getFloat(interstitial_rewarded_timer_float, 45);
    _activeInterstitialInterval = _interstitialInterval;
    // The remote number is the last level without interstitials, hence the added one: 2 gives 3,
    // so level 2 is refused and level 3 passes. The `min` keeps the sum inside `int` when the
    // remote number is the largest possible.
    _interstitialMinLevelRequirement =
        std::min(RemoteService::getInt(interstitial_first_level_integer, 2), std::numeric_limits<int>::max() - 1) + 1;
    _interstitialInfoDict = {
        {InterstitialAdsType::ClaimMoney, RemoteService::getBool(interstitial_availability_claim_boolean, true)},
        {InterstitialAdsType::HitWall, RemoteService::getBool(interstitial_availability_wall_boolean, false)},
        {InterstitialAdsType::FinishLine, RemoteService::getBool(interstitial_availability_finishline_boolean, false)},
    };
}

void AdsManager::onEnable() {
    addListener(Events::LEVEL_LOADED, &AdsManager::fixAudio);
    registerEvents();
}

void AdsManager::onDisable() {
    removeAllListeners();
    // The list is emptied before the loop runs, so the next `onEnable` starts afresh and no
    // subscription is undone twice.
    for (const Action& unsubscribe : std::exchange(_subscriptions, {})) unsubscribe();
    // Callbacks still held for an open ad are dropped without being run.
    _rewardedVideoOnSuccessCallback = _rewardedVideoOnFailureCallback = _rewardedVideoOnSkippedCallback = nullptr;
    _interstitialOnSuccessCallback = _interstitialOnFailureCallback = nullptr;
}

void AdsManager::registerEvents() {
    // Subscribes a handler and stores its undo in the same step, so `onDisable` needs no second
    // list of signals to keep in line with this one. The undo holds a reference, so the signal
    // must outlive the subscription.
    const auto on = [this](auto& signal, auto handler) {
        signal.add(this, handler);
        _subscriptions.push_back([this, &signal] { signal.removeAll(this); });
    };
    AdCallbacks& interstitial = AdMediation::callbacks(AdMediation::Format::Interstitial);
    AdCallbacks& rewarded = AdMediation::callbacks(AdMediation::Format::Rewarded);
    on(Layer::OnCrashReportReady, &AdsManager::OnCrashReportReady);
    on(Layer::OnPandroAdsSdkInitializedEvent, &AdsManager::OnPandroAdsSdkInitializedEvent);
    on(Layer::OnPandroAdsAdLoadedEvent, &AdsManager::OnPandroBannerLoaded);
    on(Layer::OnPandroAdsInterstitialLoadedEvent, &AdsManager::OnPandroAdsInterstitialLoadedEvent);
    // Taken from the mediation because the handler needs the ad's info, and the layer's own shown
    // signal carries no arguments. The handler therefore runs when revenue is reported, not when
    // the ad appears.
    on(interstitial.revenuePaid, &AdsManager::OnPandroAdsInterstitialShownEvent);
    on(Layer::OnPandroAdsInterstitialClickedEvent, &AdsManager::OnPandroAdsInterstitialClickedEvent);
    on(Layer::OnPandroAdsInterstitialDismissedEvent, &AdsManager::OnPandroAdsInterstitialDismissedEvent);
    on(Layer::OnPandroAdsInterstitialFailedEvent, &AdsManager::OnPandroAdsInterstitialFailedEvent);
    on(interstitial.displayFailed, &AdsManager::OnPandroAdsInterstitialDisplayFailedEvent);
    on(Layer::OnPandroAdsRewardedVideoLoadedEvent, &AdsManager::OnPandroAdsRewardedVideoLoadedEvent);
    on(rewarded.revenuePaid, &AdsManager::OnPandroAdsRewardedVideoShownEvent);
    on(Layer::OnPandroAdsRewardedVideoReceivedRewardEvent, &AdsManager::OnPandroAdsRewardedVideoReceivedRewardEvent);
    on(Layer::OnPandroAdsRewardedVideoClickedEvent, &AdsManager::OnPandroAdsRewardedVideoClickedEvent);
    on(Layer::OnPandroAdsRewardedVideoClosedEvent, &AdsManager::OnPandroAdsRewardedVideoClosedEvent);
    on(Layer::OnPandroAdsRewardedVideoFailedEvent, &AdsManager::OnPandroAdsRewardedVideoFailedEvent);
    on(Layer::OnPandroAdsRewardedVideoFailedToPlayEvent, &AdsManager::OnPandroAdsRewardedVideoFailedToPlayEvent);
}

void AdsManager::onStart() {
    Log::info("[AdsManager::onStart]{}", framed("Advertisement SDK Init Request is Sent"));
    // Gives the layer its ad unit ids and retry periods, which it needs by the time the mediation
    // reports ready.
    Layer::Instance().initLegacy();
    // The layer has a single slot for results. Whoever else sets it would cut off the answers to
    // rewarded requests.
    Layer::Instance().rewardedAdResultCallback =
        guarded(this, [this](PXRewardedAdResult result) { RewardedAdResultCallback(result); });
}

void AdsManager::onUpdate() {
    _elapsedTime += Time::delta();
}

void AdsManager::onFocus(bool) {
    Log::info("[AdsManager::onFocus] is Called!");
}

void AdsManager::onQuit() {
    Log::info("[AdsManager::onQuit] is Called!");
    SingletonDontDestroy::onQuit();
}

void AdsManager::OnPandroAdsSdkInitializedEvent() {
    Log::info("[AdsManager::OnPandroAdsSdkInitializedEvent] SDK initialized!{}",
              framed("Advertisement SDK Initialized."));
    _isSDKInitialized = true;
    _lastInterstitialAdSource = InterstitialAdSource::InLevel;
    start(loadBanner());
}

Routine AdsManager::loadBanner() {
    // The layer can be up before the first scene that holds the inventory.
    co_await until([] { return bool(InventoryManager::registeredInstance()); });
    // Read after the wait, because the purchase is known only through the inventory. The `true`
    // passed to the layer asks it to show the banner once it has loaded.
    if (!InventoryManager::boughtNoAds() && RemoteService::getBool(RemoteKeys::banner_availability_boolean, true))
        Layer::Instance().loadBanner(true);
}

void AdsManager::fixAudio() {
    // Each call replaces the pending one, so a burst of ad events ends in a single restart two
    // seconds after the last: calls at 0 and 1.5 s restart the output at 3.5 s.
    _fixAudioTween.kill();
    _fixAudioTween = delayedCall(this, 2, [] {
        Log::info("[AdsManager::fixAudio] The audio output restarts.");
        systemOf<AudioOutput>().restart();
    });
}

// Interstitials

bool AdsManager::hasInterstitial() const {
    if (!_isSDKInitialized) {
        Log::info("[AdsManager::hasInterstitial] SDK is NOT initialized yet!");
        return false;
    }
    const bool ready = Layer::Instance().isInterstitialReady();
    Log::info("[AdsManager::hasInterstitial] PXAdvertisementManager.Instance.isInterstitialReady() result: {}",
              FormatArg(ready).text());
    return ready;
}

void AdsManager::showInterstitial(InterstitialAdSource source, InterstitialAdsType adsType, Action onSuccess,
                                  Action onFailure) {
    // Answered before anything is stored, so the source and callbacks of an earlier request stay
    // untouched.
    if (InventoryManager::boughtNoAds()) return answer(onSuccess);
    _lastInterstitialAdSource = source;
    _interstitialOnSuccessCallback = std::move(onSuccess);
    _interstitialOnFailureCallback = std::move(onFailure);

    // The admin switch answers as if an ad had been closed, but leaves the timer alone.
    if (AdminPanel::switches().disableAds) return invokeInterstitialSuccess();
    if (!_isSDKInitialized) {
        Log::info("[AdsManager::showInterstitial] SDK is NOT intialized yet!");
        return invokeInterstitialFailure();
    }
    // The loaded ad is checked first because `isInterstitialReady` restarts the timer when it
    // agrees. In the other order, a request with no ad loaded would use up the interval.
    if (!hasInterstitial() || !isInterstitialReady(adsType)) return invokeInterstitialFailure();
    Log::info("[AdsManager::showInterstitial] PXAdvertisementManager.Instance.showInterstitial() invoked!");
    Layer::Instance().showInterstitial(source);
}

// Runs the gates in turn and logs the first that refuses. Agreeing has an effect: it restarts the
// timer, so call this only when the ad is about to be shown.
bool AdsManager::isInterstitialReady(InterstitialAdsType adsType) {
    const auto refuse = [](const std::string& reason) {
        Log::info("[AdsManager::isInterstitialReady] {}", reason);
        return false;
    };
    if (!_isSDKInitialized) return refuse("SDK is NOT initialized yet!");
    // A placement without an entry is off.
    if (const auto entry = _interstitialInfoDict.find(adsType); entry == _interstitialInfoDict.end() || !entry->second)
        return refuse(formatText("InterstitialAdsType `{0}` is disabled from Remote Data.", enumName(adsType)));
    if (const int level = InventoryManager::level(); level < _interstitialMinLevelRequirement)
        return refuse(formatText("Minimum level requirement '{0}' could not be met! Current Level {1}",
                                 _interstitialMinLevelRequirement, level));
    // Time counts from the last reset, or from zero at the start. With an interval of 45, 44.9 s
    // is refused and 45 s passes.
    if (_elapsedTime < _activeInterstitialInterval)
        return refuse(formatText("Required time interval has NOT been passed yet! {0} sec passed.", _elapsedTime));
    resetInterstitialTimer();
    return true;
}

void AdsManager::resetInterstitialTimer() {
    Log::info("[AdsManager::resetInterstitialTimer");
    _elapsedTime = 0;
    // Ends the interval that a rewarded video put in place, so that one lasts only until the next
    // reset.
    _activeInterstitialInterval = _interstitialInterval;
}

void AdsManager::invokeInterstitialSuccess() {
    // The opposite callback is cleared and this one leaves its field before it runs. A later
    // signal then finds nothing to call, and a request made inside the callback can store its own
    // pair without having it wiped here.
    _interstitialOnFailureCallback = nullptr;
    answer(std::exchange(_interstitialOnSuccessCallback, nullptr));
}

void AdsManager::invokeInterstitialFailure() {
    _interstitialOnSuccessCallback = nullptr;
    answer(std::exchange(_interstitialOnFailureCallback, nullptr));
}

// Rewarded videos

bool AdsManager::hasRewardedVideo() const {
    if (!_isSDKInitialized) {
        Log::info("[AdsManager::hasRewardedVideo] SDK is NOT initialized yet!");
        return false;
    }
    const bool available = Layer::Instance().isRewardedVideoAvailable();
    Log::info("[AdsManager::hasRewardedVideo] PXAdvertisementManager.Instance.isRewardedVideoAvailable() result: {}",
              FormatArg(available).text());
    return available;
}

void AdsManager::showRewardedVideo(RewardedAdCategory category, RewardedAdSource source, std::string requestReason,
                                   Action onSuccess, Action onFailure, Action onSkipped) {
    // Sent ahead of the checks, so refused requests are announced too.
    dispatchEvent(Events::REWARDED_SHOW_REQUEST, requestReason);
    Log::info("[AdsManager::showRewardedVideo] Request Reason: {}", requestReason);
    _lastRewardedRequestType = requestReason;
    // These two are copied, not moved, because the early answers below still use the parameters.
    _rewardedVideoOnSuccessCallback = onSuccess;
    _rewardedVideoOnFailureCallback = onFailure;
    _rewardedVideoOnSkippedCallback = std::move(onSkipped);

    // The reward is given without a video, and no completed event follows on this path.
    if (AdminPanel::switches().disableAds) return answer(onSuccess);
    if (!_isSDKInitialized) {
        dispatchEvent(Events::REWARDED_SDK_NOT_INITIALIZED, requestReason);
        Log::info("[AdsManager::showRewardedVideo] SDK is NOT intialized yet!");
        return answer(onFailure);
    }
    if (!Layer::Instance().isRewardedVideoAvailable()) {
        dispatchEvent(Events::REWARDED_IS_NOT_READY, requestReason);
        Log::info("[AdsManager::showRewardedVideo] isRewardedVideoAvailable is FALSE!");
        return answer(onFailure);
    }
    Log::info("[AdsManager::showRewardedVideo] isRewardedVideoAvailable is TRUE!");
    Layer::Instance().showRewardedVideo(category, source, requestReason);
}

void AdsManager::RewardedAdResultCallback(PXRewardedAdResult result) {
    Log::info("[AdsManager::RewardedAdResultCallback] Result:{}", enumName(result));
    // A missing bus is reported, and the method still goes on to answer the request.
    if (!Dispatcher::instance())
        CrashReportProxy::LogException("[AdsManager::RewardedAdResultCallback] Dispatcher is null!");

    // Copied because the callback may ask for another video, which overwrites the field. The event
    // below must carry the reason of the video that has just ended.
    const std::string reason = _lastRewardedRequestType;
    switch (result) {
    case PXRewardedAdResult::Failed:
        answer(_rewardedVideoOnFailureCallback);
        dispatchEvent(Events::REWARDED_FAILED, reason);
        break;
    case PXRewardedAdResult::Skipped:
        answer(_rewardedVideoOnSkippedCallback);
        dispatchEvent(Events::REWARDED_SKIPPED, reason);
        break;
    case PXRewardedAdResult::Finished:
        // Only a finished video sets the time back to zero. The reset also restores the ordinary
        // interval, so the rewarded one has to be set after the switch.
        resetInterstitialTimer();
        answer(_rewardedVideoOnSuccessCallback);
        dispatchEvent(Events::REWARDED_COMPLETED, reason);
        break;
    }
    // Applies to all three results. With a rewarded interval of 60, a finished video means a wait
    // of 60 s from now, while one skipped at 50 s of elapsed time leaves 10 s to go.
    _activeInterstitialInterval = _interstitialRewardedInterval;
    fixAudio();
}

} // namespace ys
