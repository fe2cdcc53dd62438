/*
 * Runs an offer from showing to payment. A press on the pay button sets the claim lock, then
 * either goes straight on with a ticket or waits for the video's outcome. Payment starts a short
 * delay, after which the subclass grants the thing and hides the popup. A failed or skipped video
 * releases the lock and leaves the offer open.
 */
#include "popups/base/rewarded_offer_popup.h"

#include "engine/content/fields.h"
#include "platform/log.h"
#include "progress/inventory/inventory_manager.h"
#include "ui/widgets/rotater_ui.h"

namespace ys {

void RewardedOfferPopup::fields(Fields& f) {
    BaseRewardedPopup::fields(f);
    f("_dismissDelay", _dismissDelay);
}

void RewardedOfferPopup::onAwake() {
    BaseRewardedPopup::onAwake();
    _skipBtn = getComponentInChildren<SkipButtonUI>(Search::All);
    _videoBtn = getComponentInChildren<VideoButtonUI>(Search::All);
    _rotaterUI = getComponentInChildren<RotaterUI>(Search::All);
}

void RewardedOfferPopup::onDisable() {
    BaseRewardedPopup::onDisable();
    // Stops a pending grant, so it cannot run after the popup has been disabled.
    _dismissDelayTween.kill();
}

void RewardedOfferPopup::initialize() {
    BaseRewardedPopup::initialize();
    _skipBtn->initialize(this);
    _videoBtn->initialize(this);
    if (_rotaterUI) _rotaterUI->startRotating();
    // The base reset only conceals; this also drops callbacks left over from an earlier showing,
    // without running them.
    hide(BasePopupCloseReason::INITIALIZE);
}

void RewardedOfferPopup::show(Action onComplete, Action onSkipped) {
    BaseRewardedPopup::show(std::move(onComplete), std::move(onSkipped));
    // A paid claim leaves the lock set, so each showing has to clear it.
    _isClaiming = false;
    _skipBtn->showWithDelay();
    updateData();
    updatePayButton();
}

void RewardedOfferPopup::updatePayButton() {
    _videoBtn->updateData(0, payStatus(), InventoryManager::skipItCount(), InventoryManager::isSkipItUnlimited());
}

void RewardedOfferPopup::onStatusUpdate(VideoButtonUI&) {
    // A status change during a claim is ignored, so the button keeps the status under which it was
    // pressed.
    if (acceptsPress()) updatePayButton();
}

void RewardedOfferPopup::onSkipButtonClick(SkipButtonUI&) {
    // A press of the pay button counts from its touch, not from the end of its pulse.
    if (acceptsPress() && !_videoBtn->isPressed()) decline();
}

void RewardedOfferPopup::onVideoButtonClick(VideoButtonUI& button) {
    if (!acceptsPress()) return;
    _isClaiming = true;
    onClaimStarted();
    // Taken from the button, so the player pays in the way it displayed at the press.
    const BasePopupCloseReason reason = closeReasonFor(button.status());
    if (reason == BasePopupCloseReason::SKIP_IT) return onPaid(reason);
    showRewardedVideo([this, reason] { onPaid(reason); }, [this] { unlock("has failed!"); },
                      [this] { unlock("has been skipped!"); });
}

void RewardedOfferPopup::unlock(std::string_view outcome) {
    // Cleared first, so that later status updates are accepted again; the refresh below catches up
    // on those ignored meanwhile.
    _isClaiming = false;
    updatePayButton();
    logVideo(outcome);
}

void RewardedOfferPopup::onPaid(BasePopupCloseReason reason) {
    _dismissDelayTween = delayedCall(this, _dismissDelay, [this, reason] { grant(reason); });
}

void RewardedOfferPopup::announceItemReceived() {
    dispatchEvent(Events::POPUP_ITEM_RECEIVED, enumName(_popupType));
}

void RewardedOfferPopup::takeTicket(BasePopupCloseReason reason) {
    if (reason == BasePopupCloseReason::SKIP_IT) InventoryManager::decreaseSkipitTicket(1);
}

void RewardedOfferPopup::logVideo(std::string_view outcome) const {
    Log::info("[{}::onVideoButtonClick] Rewarded video {}", object().name(), outcome);
}

} // namespace ys
