#pragma once

#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"

namespace ys {

class Button;
class ClaimMoneyButtonUI;
class GloveSO;
class Image;
class Text;

// The delegates are components above their widgets, and so never the first to go.

class ClaimMoneyButtonDelegate {
public:
    virtual void onClaimMoneyButtonClick(ClaimMoneyButtonUI& button) = 0;

protected:
    ~ClaimMoneyButtonDelegate() = default;
};

class MoneyMultiplierBarDelegate {
public:
    virtual void onMultiplierChange(float multiplier, Color color) = 0;

protected:
    ~MoneyMultiplierBarDelegate() = default;
};

/// The plain way on. A remote switch chooses its face: the level's money, or a decline.
class ClaimMoneyButtonUI : public Behaviour {
public:
    void fields(Fields& f) override;

    void initialize(ClaimMoneyButtonDelegate* delegate) { _delegate = delegate; }
    void updateData(float collectedMoney);
    void setButtonInteractionState(bool interactable);
    void activate() { object().setActive(true); }
    void deactivate() { object().setActive(false); }
    /// Pressed, and its pulse has not yet handed the press over.
    bool isPressed() const { return !_scaleUpAndDownTween.isOver(); }

private:
    void onEnable() override;
    void onDisable() override;
    void onClick();

    Handle<Button> _button;
    Handle<SceneObject> _noThanksObject;
    Handle<SceneObject> _moneyButton;
    Handle<Text> _claimMoneyText;
    float _scaleFactor = 1.25f;
    float _animationDuration = 0.2f; // seconds
    ClaimMoneyButtonDelegate* _delegate = nullptr;
    Tween _scaleUpAndDownTween;
};

struct MultiplierBarRemoteData {
    float rotationSpeed = 0; // radians of the swing's phase a second
    float multiplierLow = 0;
    float multiplierMid = 0;
    float multiplierHigh = 0;
};

/// A needle that swings over five multipliers, the highest in the middle. Only a change of colour is reported, so
/// neighbouring pieces must differ in it.
class MoneyMultiplierBarUI : public Behaviour {
public:
    void fields(Fields& f) override;

    void initialize(MoneyMultiplierBarDelegate* delegate);
    void updateRemoteData();
    void startRotating();
    void stopRotating() { _rotatingAvailable = false; }
    void activate() { object().setActive(true); }
    void deactivate() { object().setActive(false); }

private:
    static constexpr int _pieceCount = 5;

    void onAwake() override { updateRemoteData(); }
    void onUpdate() override;
    void swing();

    Handle<SceneObject> _indicatorRotater;
    std::vector<Handle<Text>> _multiplierTextList;
    float _maxRotation = 21; // degrees
    std::array<Color, _pieceCount> _pieceColors;

    MultiplierBarRemoteData _multiplierBarRemoteData;
    std::array<float, _pieceCount> _pieceMultiplierValues{};
    std::optional<Color> _selectedColor;
    MoneyMultiplierBarDelegate* _delegate = nullptr;
    bool _rotatingAvailable = false;
};

/// The next glove, filling up over its silhouette.
class ItemProgressElementUI : public Behaviour {
public:
    void fields(Fields& f) override;

    void initialize(float fromRatio, const GloveSO& glove);
    void startProgressAnimation(float fromRatio, float toRatio, float duration, float delay, Ease ease,
                                Action onComplete, std::function<void(float)> onStep);

private:
    void onDisable() override { _progressAnimationTween.kill(); }
    void setRatio(float ratio);

    Handle<Image> _itemMask;
    Handle<Image> _itemImage;
    Handle<Image> _barFill;
    Tween _progressAnimationTween;
};

} // namespace ys
