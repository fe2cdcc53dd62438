/*
 * Turns the signals of the ad layer and the mediation into log lines, crash-report keys and bus
 * events. Interstitial handlers also settle the open request: dismissal runs its success callback,
 * and either failure runs its failure callback. Rewarded handlers only record, since their
 * requests are answered through `RewardedAdResultCallback`. Click and close signals name no
 * network, so the load handlers store it for them, separately for each kind of ad. Nearly every
 * handler ends by asking for the delayed audio restart.
 */
#include "services/ads/ads_manager.h"

#include "framework/crash/crash_report_proxy.h"
#include "platform/log.h"
#include "services/ads/ad_mediation.h"

// Each step of an ad leaves a log line and a crash-report key, since ads are where a game is most likely to die.

namespace ys {

namespace {

using Key = CrashReportProxy::CustomKey;

void mark(Key key, const std::string& value) {
    CrashReportProxy::SetCustomKey(key, value);
}

// The quotes make a missing name visible: before the first load the text is `NetworkName: ''`.
std::string networkText(const std::string& network) {
    return "NetworkName: '" + network + "'";
}

} // namespace

// Ends in a comma and a space so that the network text can follow directly, as in `Request Reason:
// 'chest', NetworkName: 'abc'`.
std::string AdsManager::reasonText() const {
    return "Request Reason: '" + _lastRewardedRequestType + "', ";
}

// The layer raises this from its `onStart`. The flag itself is kept by the crash-report proxy, not
// by this class.
void AdsManager::OnCrashReportReady() {
    setIsCrashReportReady(true);
    Log::info("[AdsManager::OnCrashReportReady] The crash-report back end is initialised.");
}

void AdsManager::OnPandroBannerLoaded() {
    Log::info("[AdsManager::OnPandroBannerLoaded]");
    fixAudio();
}

void AdsManager::OnPandroAdsInterstitialLoadedEvent(const std::string& network) {
    Log::info("[AdsManager::OnPandroAdsInterstitialLoadedEvent] Network: {}", network);
    _lastInterNetworkName = network;
    mark(Key::InterAd_0_Loaded, networkText(network));
    // An ad is loaded ahead of the request it will serve, so this source is that of the latest
    // request, or `InLevel` before the first.
    dispatchEvent(Events::INTERSTITIAL_VIDEO_LOADED, _lastInterstitialAdSource);
    fixAudio();
}

void AdsManager::OnPandroAdsInterstitialShownEvent(const std::string&, const AdInfo& info) {
    Log::info("[AdsManager::OnPandroAdsInterstitialShownEvent] Network: {}", info.networkName);
    // Replaces the name stored at loading, so the click and dismissal of this ad report the
    // network that paid for it.
    _lastInterNetworkName = info.networkName;
    mark(Key::InterAd_1_Shown, networkText(info.networkName));
    dispatchEvent(Events::INTERSTITIAL_STARTED, _lastInterstitialAdSource);
    fixAudio();
}

void AdsManager::OnPandroAdsInterstitialClickedEvent() {
    Log::info("[AdsManager::OnPandroAdsInterstitialClickedEvent] Network: {}", _lastInterNetworkName);
    mark(Key::InterAd_2_Clicked, networkText(_lastInterNetworkName));
    dispatchEvent(Events::INTERSTITIAL_TAPPED, _lastInterstitialAdSource);
}

void AdsManager::OnPandroAdsInterstitialDismissedEvent() {
    Log::info("[AdsManager::OnPandroAdsInterstitialDismissedEvent] Network: {}", _lastInterNetworkName);
    // The interval runs from the closing of the ad, not from its start. Resetting before the
    // callback also means that a request made inside it meets a timer at zero.
    resetInterstitialTimer();
    invokeInterstitialSuccess();
    mark(Key::InterAd_3_Dismissed, networkText(_lastInterNetworkName));
    dispatchEvent(Events::INTERSTITIAL_COMPLETED, _lastInterstitialAdSource);
    fixAudio();
}

void AdsManager::OnPandroAdsInterstitialFailedEvent(const std::string& error) {
    Log::info("[AdsManager::OnPandroAdsInterstitialFailedEvent] Error: '{}', Network: '{}'", error,
              _lastInterNetworkName);
    // A load can fail while nobody is waiting. Both callbacks are then empty and this does
    // nothing.
    invokeInterstitialFailure();
    // The signal brings only an error, so the name here is that of the last ad that loaded or was
    // shown.
    mark(Key::InterAd_4_LoadFailed, networkText(_lastInterNetworkName));
    fixAudio();
}

void AdsManager::OnPandroAdsInterstitialDisplayFailedEvent(const std::string& adUnitId, const std::string& error,
                                                           const AdInfo& info) {
    Log::info("[AdsManager::OnPandroAdsInterstitialDisplayFailedEvent] Arg1: '{}'  Error: '{}', Network: '{}'",
              adUnitId, error, info.networkName);
    // The timer was restarted when the gates agreed and is not given back, so the next try has to
    // wait the full interval.
    invokeInterstitialFailure();
    mark(Key::InterAd_4_DisplayFailed, networkText(info.networkName));
    fixAudio();
}

void AdsManager::OnPandroAdsRewardedVideoLoadedEvent(const std::string& network) {
    Log::info("[AdsManager::OnPandroAdsRewardedVideoLoadedEvent] Network: {}", network);
    _lastNetworkName = network;
    mark(Key::RewardedAd_0_Loaded, networkText(network));
    dispatchEvent(Events::REWARDED_VIDEO_LOADED, network);
    fixAudio();
}

void AdsManager::OnPandroAdsRewardedVideoShownEvent(const std::string&, const AdInfo& info) {
    Log::info("[AdsManager::OnPandroAdsRewardedVideoShownEvent] Network: {}", info.networkName);
    // `_lastNetworkName` is left as the load set it, so the reward handler can still report it as
    // the previous one.
    mark(Key::RewardedAd_1_Shown, reasonText() + networkText(info.networkName));
    dispatchEvent(Events::REWARDED_STARTED, _lastRewardedRequestType);
    fixAudio();
}

void AdsManager::OnPandroAdsRewardedVideoClickedEvent() {
    Log::info("[AdsManager::OnPandroAdsRewardedVideoClickedEvent] Network: {}", _lastNetworkName);
    mark(Key::RewardedAd_3_Clicked, reasonText() + networkText(_lastNetworkName));
    dispatchEvent(Events::REWARDED_TAPPED, _lastRewardedRequestType);
}

void AdsManager::OnPandroAdsRewardedVideoReceivedRewardEvent(const std::string& network) {
    Log::info("[AdsManager::OnPandroAdsRewardedVideoReceivedRewardEvent] Network: {}", network);
    // Written before the field is updated, or both names would be the same. A video loaded by 'a'
    // and rewarded by 'b' ends in `NetworkName: 'b', Prev NetworkName: 'a'`. The reward is not
    // given here but when the video closes.
    mark(Key::RewardedAd_2_ReceivedReward,
         reasonText() + networkText(network) + ", Prev " + networkText(_lastNetworkName));
    _lastNetworkName = network;
    fixAudio();
}

// The layer delivers the result before it raises this signal, so the requester has already been
// answered.
void AdsManager::OnPandroAdsRewardedVideoClosedEvent() {
    Log::info("[AdsManager::OnPandroAdsRewardedVideoClosedEvent] Network: {}", _lastNetworkName);
    mark(Key::RewardedAd_4_ClosedEvent, reasonText() + networkText(_lastNetworkName));
    fixAudio();
}

void AdsManager::OnPandroAdsRewardedVideoFailedToPlayEvent() {
    Log::info("[AdsManager::OnPandroAdsRewardedVideoFailedToPlayEvent] Network: {}", _lastNetworkName);
    mark(Key::RewardedAd_5_FailedToPlay, reasonText() + "NetworkName: " + _lastNetworkName);
    fixAudio();
}

// This is a failed load, not a failed showing, so there is no request to answer.
void AdsManager::OnPandroAdsRewardedVideoFailedEvent(const std::string& adUnitId, const std::string& error) {
    Log::info("[AdsManager::OnPandroAdsRewardedVideoFailedEvent] adUnitID: {} error: {}", adUnitId, error);
    // No separator stands before `NetworkName`, because `reasonText` brings its own.
    mark(Key::RewardedAd_5_Failed, fmt::format("AdUnitID: '{}', Error: '{}', {}NetworkName: {}", adUnitId, error,
                                               reasonText(), _lastNetworkName));
    fixAudio();
}

} // namespace ys
