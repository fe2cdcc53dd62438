#pragma once

#include "engine/canvas/pointer.h"
#include "engine/canvas/sprite.h"
#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"
#include "ui/buttons/video_status.h"

namespace ys {

class Button;
class Image;
class Text;
class UIShineEffect;
class VideoButtonUI;

/// The host of a VideoButtonUI: a component on the button's object or above it, and so never the first to go.
class VideoButtonDelegate {
public:
    virtual void onVideoButtonClick(VideoButtonUI& button) = 0;
    /// The ticket count has changed: work out the status and call `updateData` again.
    virtual void onStatusUpdate(VideoButtonUI& button) = 0;

protected:
    ~VideoButtonDelegate() = default;
};

/// The claim or pay button of a popup or a tile. It decides nothing: it shows the status that its host gives it, and
/// hands over one press each time it is armed, which `initialize`, `updateData` and enabling do.
class VideoButtonUI : public Behaviour, public PointerDownHandler, public PointerClickHandler {
public:
    void fields(Fields& f) override;

    void initialize(VideoButtonDelegate* delegate);
    void updateData(float cost, VideoStatus status, int skipItCount, bool unlimitedSkipIt);
    void setButtonInteractionState(bool isInteractable);
    void activate() { object().setActive(true); }
    void deactivate() { object().setActive(false); }
    VideoStatus status() const { return _status; }
    /// A press has been taken and not yet answered by a new status.
    bool isPressed() const { return _isClicked; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

protected:
    virtual void rewardedVideoLoadedExecution();

    Handle<Text> _freeConstText, _costText, _inactiveText;
    Handle<Image> _videoPlayIcon, _moneyIcon;
    Handle<SceneObject> _adsRoot, _skipItRoot;

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void onClick();
    void acceptPress();
    void handOver();
    void showStatus(VideoStatus status);

    Handle<Button> _button;
    /// Off: only a view, whose taps go to its parent.
    bool _useAsButton = true;
    /// Answers when the finger goes down, without the pulse.
    bool _useInstantClick = false;
    VideoStatus _status = VideoStatus::SoftCurrency;
    Handle<Text> _skipItText, _skipItCountText;
    Handle<Image> _skipItIcon, _image;
    /// The plate of each status; one that is not set is the plate that the button was made with.
    Sprite _moneyImage, _skipItImage, _inactiveImage;
    Sprite _unlimitedSkipitImage;
    float _scaleFactor = 1.25f;
    float _animationDuration = 0.2f; // seconds

    VideoButtonDelegate* _delegate = nullptr;
    float _cost = 0;
    std::optional<Sprite> _ownImage, _ownSkipItIcon;
    Handle<UIShineEffect> _uiShineEffect; // may be absent
    Tween _scaleUpAndDownTween;
    bool _isClicked = false;
    /// The finger that is down was answered at once, so its release is no click.
    bool _isPressSpent = false;
};

/// A video button that also shows what is to be won.
class VideoButtonWithPriceUI : public VideoButtonUI {
public:
    void fields(Fields& f) override;

    void setPrice(float price);
    void setSkipitPrice(float price, Color colorCode = {});
    void updateDataWithPrice(VideoStatus status, int skipItCount, bool unlimitedSkipIt);

private:
    void rewardedVideoLoadedExecution() override;

    Handle<Text> _priceText, _skipitPriceText;
};

} // namespace ys
