#pragma once

#include "engine/scene/template.h"
#include "popups/base/base_rewarded_popup.h"
#include "popups/level_complete/level_complete_widgets.h"
#include "ui/buttons/video_button_ui.h"

namespace ys {

class CanvasGroup;
class RotaterUI;
struct GloveProgressStep;

/// How the glove fills up and makes room for the buttons. Times are seconds.
struct LevelPopupInfo {
    float itemProgressDuration = 1;
    float itemProgressDelay = 0;
    Ease itemProgressAnimation = Ease::Linear;
    float scaleUp = 1.5f;
    float animationDuration = 1;
    Ease animation = Ease::Linear;
    float levelWidgetsScaleUpDuration = 0.2f;
    Ease levelWidgetsAnimation = Ease::OutBack;

    void fields(Fields& f);
};

/// Closes every level but the calendar's. It advances the glove, shows the money that the run has already paid, offers
/// that sum times the needle's multiplier on top for a video or a ticket, and loads the next level. The first press of
/// either button decides.
class LevelCompletePopup : public BaseRewardedPopup,
                           public ClaimMoneyButtonDelegate,
                           public VideoButtonDelegate,
                           public MoneyMultiplierBarDelegate {
public:
    void fields(Fields& f) override;
    void initialize() override;
    using BasePopup::show;
    void show(Action onComplete, Action onSkipped) override;
    /// Also puts the game state back to Menu.
    void hide(BasePopupCloseReason reason) override;

    void onClaimMoneyButtonClick(ClaimMoneyButtonUI& button) override;
    void onVideoButtonClick(VideoButtonUI& button) override;
    void onStatusUpdate(VideoButtonUI& button) override;
    void onMultiplierChange(float multiplier, Color color) override;

private:
    void onAwake() override;
    void onDisable() override;

    void updateData(const GloveProgressStep& glove);
    void updatePayButton();
    void showProgress(float ratio);

    void startAnimationSequence(const GloveProgressStep& glove);
    void bringGloveBack(Vec3 restPosition);
    void requestGloveUnlock(Action then);

    /// False when an exit has been taken already.
    bool beginLeaving();
    void afterInterstitial(std::string_view caller, Action then);
    void updatePlayerMoney(BasePopupCloseReason reason);
    void continueWithoutClaimMoney() { goToNextLevel(BasePopupCloseReason::SKIPPED); }
    void goToNextLevel(BasePopupCloseReason reason);

    Handle<MoneyMultiplierBarUI> _moneyMultiplierBar;
    Handle<VideoButtonWithPriceUI> _videoBtn;
    Handle<ClaimMoneyButtonUI> _claimMoneyBtn;
    Handle<ItemProgressElementUI> _itemProgressElement;
    Handle<RotaterUI> _rotaterUI;
    Handle<Text> _itemLevelText;
    Handle<Text> _itemProgressText;
    Handle<Text> _collectedMoneyText;
    std::vector<Handle<Text>> _payCaptions;
    Handle<SceneObject> _itemWidgetsContainer;
    Handle<SceneObject> _levelWidgetsContainer;
    Handle<SceneObject> _trophy; // stands in for the glove when there is none to fill
    Template<> _confetti;
    LevelPopupInfo _info;
    float _dismissDelay = 0.33f; // seconds

    Handle<CanvasGroup> _canvasGroup;
    float _collectedMoney = 0;
    float _finalMoney = 0;
    bool _isLeaving = false;
    Tween _sequence;
    Tween _dismissDelayTween;
    Tween _startAnimationSequenceTween;
};

} // namespace ys
