/*
 * Drives the three widgets of the level-complete popup: the plain claim button, the swinging
 * multiplier bar and the filling glove. The button and the bar report to a delegate, while the
 * glove reports through callbacks given with its animation. A press reaches the delegate only
 * after the button's pulse has ended. The bar derives its needle and its chosen piece from one
 * sine of the clock, and needs its remote values loaded before it starts.
 */
#include "popups/level_complete/level_complete_widgets.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/remote/remote_service.h"
#include "framework/util/app_utility.h"
#include "progress/definitions/glove_so.h"

namespace ys {

REGISTER(ClaimMoneyButtonUI);
REGISTER(MoneyMultiplierBarUI);
REGISTER(ItemProgressElementUI);

void ClaimMoneyButtonUI::fields(Fields& f) {
    f("_button", _button)("_noThanksObject", _noThanksObject)("_moneyButton", _moneyButton);
    f("_claimMoneyText", _claimMoneyText)("_scaleFactor", _scaleFactor)("_animationDuration", _animationDuration);
}

void ClaimMoneyButtonUI::onEnable() {
    _button->onClick.add(this, &ClaimMoneyButtonUI::onClick);
}

void ClaimMoneyButtonUI::onDisable() {
    _button->onClick.removeAll(this);
    // Rewinding keeps the button from staying enlarged if it is disabled in mid-pulse, and killing
    // the tween drops the press that was waiting on it.
    _scaleUpAndDownTween.rewindAndKill();
}

void ClaimMoneyButtonUI::updateData(float collectedMoney) {
    // The switch changes only which face is shown. A press takes the same path either way.
    const bool showsMoney = RemoteService::getBool(RemoteKeys::fake_claim_button_boolean, false);
    _moneyButton->setActive(showsMoney);
    _noThanksObject->setActive(!showsMoney);
    _claimMoneyText->setText("+" + AppUtility::AbbreviateNumber(collectedMoney));
    setButtonInteractionState(true);
}

void ClaimMoneyButtonUI::setButtonInteractionState(bool interactable) {
    _button->setInteractable(interactable);
}

void ClaimMoneyButtonUI::onClick() {
    HapticManager::Feedback(HapticFeedbackType::FeedbackHeavy);
    AudioPlayer::PlaySFX(AudioFX::UIButtonClick);
    // Locked at once, so a second tap during the pulse cannot restart it. updateData unlocks the
    // button again.
    setButtonInteractionState(false);
    _scaleUpAndDownTween.rewindAndKill();
    // Two loops of half the duration make one pulse: by default 0.1 seconds up to 1.25 and 0.1
    // back. The delegate hears of the press when it is over, and until then isPressed holds.
    _scaleUpAndDownTween =
        tweenScale(object(), _scaleFactor, _animationDuration / 2).loops(2, LoopType::Yoyo).onComplete([this] {
            if (_delegate) _delegate->onClaimMoneyButtonClick(*this);
        });
}

void MoneyMultiplierBarUI::fields(Fields& f) {
    f("_indicatorRotater", _indicatorRotater)("_multiplierTextList", _multiplierTextList);
    f("_maxRotation", _maxRotation)("_pieceColors", _pieceColors);
}

void MoneyMultiplierBarUI::initialize(MoneyMultiplierBarDelegate* delegate) {
    _delegate = delegate;
    stopRotating();
}

void MoneyMultiplierBarUI::updateRemoteData() {
    using namespace RemoteKeys;
    _multiplierBarRemoteData = {RemoteService::getFloat(reward_bar_rotation_speed_float, 2.2f),
                                RemoteService::getFloat(reward_bar_multiplier_low_float, 1.5f),
                                RemoteService::getFloat(reward_bar_multiplier_mid_float, 2),
                                RemoteService::getFloat(reward_bar_multiplier_high_float, 3)};
    const auto [speed, low, mid, high] = _multiplierBarRemoteData;
    // The values mirror around the middle piece: the defaults give 1.5, 2, 3, 2, 1.5.
    _pieceMultiplierValues = {low, mid, high, mid, low};
    // at() throws if the list holds fewer than five texts, whereas swing later indexes it without
    // a check.
    for (int piece = 0; piece < _pieceCount; ++piece)
        _multiplierTextList.at(piece)->setText("x" + toText(_pieceMultiplierValues[piece]));
}

void MoneyMultiplierBarUI::startRotating() {
    _rotatingAvailable = true;
    // Forgetting the colour makes the next swing report even if the needle stands on the same
    // piece as before.
    _selectedColor.reset();
    swing(); // a press in the very next frame must find a multiplier
}

void MoneyMultiplierBarUI::onUpdate() {
    if (_rotatingAvailable) swing();
}

void MoneyMultiplierBarUI::swing() {
    // The phase comes from the running clock, so the needle starts wherever the sine happens to
    // be. At the default speed of 2.2 a full swing there and back takes about 2.9 seconds.
    const float side = std::sin(Time::now() * _multiplierBarRemoteData.rotationSpeed);
    _indicatorRotater->setLocalEulerAngles({0, 0, side * _maxRotation});

    // Maps the sine from -1..1 onto the five pieces: 0.3 becomes 0.65, times 5 is 3.25, so piece
    // 3. At exactly 1 the product is 5, which the clamp brings back to 4.
    const int piece = std::clamp(floorToInt((0.5f * side + 0.5f) * _pieceCount), 0, _pieceCount - 1);
    // Most frames end here, so texts are rescaled and the delegate called only when the colour
    // changes.
    if (_selectedColor == _pieceColors[piece]) return;
    _selectedColor = _pieceColors[piece];
    for (int other = 0; other < _pieceCount; ++other)
        _multiplierTextList[other]->object().setLocalScale(other == piece ? 1.25f : 1);
    if (_delegate) _delegate->onMultiplierChange(_pieceMultiplierValues[piece], *_selectedColor);
}

void ItemProgressElementUI::fields(Fields& f) {
    f("_itemMask", _itemMask)("_itemImage", _itemImage)("_barFill", _barFill);
}

void ItemProgressElementUI::initialize(float fromRatio, const GloveSO& glove) {
    glove.setSpriteToImage(_itemImage);
    glove.setMaskSpriteToImage(_itemMask);
    setRatio(fromRatio);
}

void ItemProgressElementUI::setRatio(float ratio) {
    _itemImage->setFillAmount(ratio);
    _barFill->setFillAmount(ratio);
}

void ItemProgressElementUI::startProgressAnimation(float fromRatio, float toRatio, float duration, float delay,
                                                   Ease ease, Action onComplete, std::function<void(float)> onStep) {
    // Wraps the caller's step so that the fill and whatever the caller shows, such as a
    // percentage, move on the same ratio.
    const auto step = [this, onStep](float ratio) {
        setRatio(ratio);
        if (onStep) onStep(ratio);
    };
    // An earlier animation still running would write its own ratios into the same images.
    _progressAnimationTween.kill();
    _progressAnimationTween =
        tweenValue(this, fromRatio, toRatio, duration, step).delay(delay).ease(ease).onComplete(std::move(onComplete));
}

} // namespace ys
