#pragma once

#include "popups/base/base_rewarded_popup.h"
#include "ui/buttons/skip_button_ui.h"
#include "ui/buttons/video_button_ui.h"

namespace ys {

class RotaterUI;

/// Offers one thing for a video or a ticket, with a decline that appears after a while. From a claim on, both buttons
/// are locked; only a video that fails or is skipped unlocks them. A subclass fills the popup and grants the thing.
class RewardedOfferPopup : public BaseRewardedPopup, public SkipButtonDelegate, public VideoButtonDelegate {
public:
    void fields(Fields& f) override;
    void initialize() override;
    using BasePopup::show;
    void show(Action onComplete, Action onSkipped) override;

    void onSkipButtonClick(SkipButtonUI& button) final;
    void onVideoButtonClick(VideoButtonUI& button) final;
    void onStatusUpdate(VideoButtonUI& button) final;

protected:
    void onAwake() override;
    void onDisable() override;

    /// Fills the popup, at every showing.
    virtual void updateData() = 0;
    /// Hands the thing over, takes the ticket and hides the popup, in the order that suits it.
    virtual void grant(BasePopupCloseReason reason) = 0;
    virtual void decline() { hide(BasePopupCloseReason::SKIPPED); }
    /// The pay button was pressed; nothing is paid yet.
    virtual void onClaimStarted() {}
    /// The video was watched, or there is a ticket. Grants after the dismiss delay.
    virtual void onPaid(BasePopupCloseReason reason);

    void announceItemReceived();
    /// Only for SKIP_IT.
    static void takeTicket(BasePopupCloseReason reason);
    void logVideo(std::string_view outcome) const;

    float _dismissDelay = 0.1f; // seconds

private:
    bool acceptsPress() const { return isActive && !_isClaiming; }
    void updatePayButton();
    void unlock(std::string_view outcome);

    Handle<SkipButtonUI> _skipBtn;
    Handle<VideoButtonUI> _videoBtn;
    Handle<RotaterUI> _rotaterUI; // may be absent
    Tween _dismissDelayTween;
    bool _isClaiming = false;
};

} // namespace ys
