/*
 * Plays the part of an ad service with local cards and banners. A load marks its unit ready or not
 * at once and reports the answer a frame later; show uses up that readiness and starts either a
 * failure report or the card. While the card is up, present stops game time and sends the
 * callbacks in order, with watchCard deciding on the reward. Listeners are shared by all
 * instances, and units are kept by format, so a new load replaces the identifier of the last.
 */
#include "services/ads/ad_mediation.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "services/ads/house_ads.h"

namespace ys {

REGISTER(AdMediation);

namespace {

/// How long the card stays when the outcome is scripted, in real seconds.
constexpr float scriptedSeconds = 0.5f;

// Read anew at each use: "none" matters when loading, "fail" when showing, "finish" and "skip"
// while the card is up. Other values leave the card to the player.
std::string outcome() {
    return Settings::getString("adOutcome", "manual");
}

} // namespace

AdCallbacks& AdMediation::callbacks(Format format) {
    // The array is indexed by the enum, so its size must match the number of formats, as must
    // those of the units and revenues.
    static std::array<AdCallbacks, 3> all;
    return all[int(format)];
}

void AdMediation::fields(Fields& f) {
    f("_cardTemplate", _cardTemplate)("_bannerTemplate", _bannerTemplate)("_networkName", _networkName);
    f("_revenues", _revenues)("_interstitialSeconds", _interstitialSeconds)("_rewardedSeconds", _rewardedSeconds);
}

void AdMediation::initialize(Action onInitialized) {
    delayedCall(this, 0.05f, std::move(onInitialized));
}

AdInfo AdMediation::infoOf(Format format) const {
    return {_networkName, _revenues[int(format)]};
}

void AdMediation::tell(Format format, Signal<const std::string&, const AdInfo&> AdCallbacks::*callback) const {
    safely([&] { (callbacks(format).*callback)(_units[int(format)].id, infoOf(format)); });
}

void AdMediation::load(Format format, const std::string& adUnitId) {
    const bool hasArt = format == Format::Banner ? bool(_bannerTemplate) : bool(_cardTemplate);
    // A format without its template is never filled, whatever the setting says.
    _units[int(format)] = {adUnitId, hasArt && outcome() != "none"};
    start(answerLoad(format));
}

Routine AdMediation::answerLoad(Format format) {
    // Taken before the wait, so that a show in the same frame, which clears the flag, does not
    // turn this answer into a failure.
    const bool filled = isReady(format);
    co_await nextFrame();
    if (filled)
        tell(format, &AdCallbacks::loaded);
    else
        callbacks(format).loadFailed(_units[int(format)].id, "No fill");
}

void AdMediation::show(Format format) {
    // The exchange uses up the ad even if a later branch refuses to show it, so another load is
    // needed after such a failure.
    if (!std::exchange(_units[int(format)].ready, false))
        start(failDisplay(format, "No ad is loaded"));
    else if (_isShowing)
        start(failDisplay(format, "Another ad is showing"));
    else if (outcome() == "fail")
        start(failDisplay(format, "The ad could not be played"));
    else
        start(present(format));
}

Routine AdMediation::failDisplay(Format format, std::string error) {
    co_await nextFrame();
    callbacks(format).displayFailed(_units[int(format)].id, error, infoOf(format));
}

Routine AdMediation::present(Format format) {
    // The card is created on first use, then hidden and reused.
    if (!_card) _card = instantiate(_cardTemplate, &object());
    const bool isRewarded = format == Format::Rewarded;
    _card->open(isRewarded, isRewarded ? _rewardedSeconds : _interstitialSeconds);
    _card->onClicked = [this, format] { tell(format, &AdCallbacks::clicked); };
    _isShowing = true;
    // Remembered before the stop, so that a game already running at 0.5 returns to 0.5.
    const float timeScale = Time::scale();
    Time::setScale(0);

    // The waits count frames, not game time, so they pass while the scale is 0. They also put the
    // callbacks in separate frames.
    co_await nextFrame();
    tell(format, &AdCallbacks::displayed);
    co_await nextFrame();
    tell(format, &AdCallbacks::revenuePaid);
    co_await watchCard(format);
    co_await nextFrame();

    _card->object().setActive(false);
    // Lowered before the hidden callback, so that a listener may show the next loaded ad from
    // there.
    _isShowing = false;
    // A scale that somebody set meanwhile is the newer wish.
    if (Time::scale() == 0) Time::setScale(timeScale);
    tell(format, &AdCallbacks::hidden);
}

Routine AdMediation::watchCard(Format format) {
    // Read once, so that a change of the setting cannot switch modes halfway through a card.
    const std::string script = outcome();
    const bool isScripted = script == "finish" || script == "skip";
    if (isScripted)
        co_await realSeconds(scriptedSeconds);
    else
        co_await until([this] { return _card->isWatched() || _card->isDismissed(); });

    // The reward is told as soon as the card has been watched, before it is dismissed. A card
    // dismissed early gives none, and neither does "skip".
    if (format == Format::Rewarded && (isScripted ? script == "finish" : _card->isWatched()))
        tell(format, &AdCallbacks::rewarded);
    if (!isScripted) co_await until([this] { return _card->isDismissed(); });
}

void AdMediation::createBanner(const std::string& adUnitId) {
    // Later calls keep the existing banner and only load again. Without a template there is no
    // banner, and the load reports no fill.
    if (!_banner && _bannerTemplate) _banner = instantiate(_bannerTemplate, &object());
    if (_banner) _banner->onClicked = [this] { tell(Format::Banner, &AdCallbacks::clicked); };
    load(Format::Banner, adUnitId);
}

void AdMediation::setBannerExtraParameter(std::string_view key, std::string_view value) {
    if (!_banner) return;
    if (key == "adaptive_banner")
        _banner->setAdaptive(toLower(value) == "true");
    else
        Log::warning("[AdMediation] The banner has no parameter \"{}\"", key);
}

void AdMediation::setBannerBackgroundColor(Color color) {
    if (_banner) _banner->setBackground(color);
}

void AdMediation::setBannerShown(bool shown) {
    // The wish is not stored: a banner asked for before it is loaded stays hidden until this is
    // called again.
    if (_banner) _banner->object().setActive(shown && isReady(Format::Banner));
}

float AdMediation::bannerHeight() const {
    // Read from the template, so the height is known before a banner exists.
    return _bannerTemplate ? _bannerTemplate->height() : 0;
}

} // namespace ys
