/*
 * Draws a payment button for a host that makes the decisions. The host calls initialize with its
 * delegate and then updateData with a cost and a status, which redraws plates, icons and labels. A
 * press is taken on pointer down or on click, depending on the flags; it disarms the button, plays
 * the feedback and reaches the host through handOver, at once or after a pulse. As a press also
 * turns off the Button's interaction, the host answers with updateData to make it usable again.
 * The variant with a price takes the same path and then adjusts which widgets stay visible.
 */
#include "ui/buttons/video_button_ui.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/util/app_utility.h"
#include "progress/inventory/inventory_manager.h"
#include "ui/widgets/ui_shine_effect.h"

namespace ys {

REGISTER(VideoButtonUI);
REGISTER(VideoButtonWithPriceUI);

namespace {

// A template may leave out the widgets of looks that it never has.

void show(SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void show(const Component* widget, bool shown) {
    if (widget) widget->object().setActive(shown);
}

void write(Text* label, std::string_view text) {
    if (label) label->setText(text);
}

/// Puts `sprite` over the picture that the image was made with; an empty one brings that back.
void cover(Image* image, std::optional<Sprite>& own, Sprite sprite) {
    if (!image) return;
    // Saved on first use, before anything is replaced; later the image may already hold a status
    // plate.
    if (!own) own = image->sprite();
    image->setSprite(sprite ? sprite : *own);
}

} // namespace

void VideoButtonUI::fields(Fields& f) {
    f("_button", _button)("_useAsButton", _useAsButton)("_useInstantClick", _useInstantClick)("_status", _status);
    f("_freeConstText", _freeConstText)("_costText", _costText)("_inactiveText", _inactiveText);
    f("_videoPlayIcon", _videoPlayIcon)("_moneyIcon", _moneyIcon)("_adsRoot", _adsRoot);
    f("_skipItText", _skipItText)("_skipItCountText", _skipItCountText)("_skipItIcon", _skipItIcon)("_skipItRoot",
                                                                                                    _skipItRoot);
    f("_image", _image)("_moneyImage", _moneyImage)("_skipItImage", _skipItImage)("_inactiveImage", _inactiveImage);
    f("_unlimitedSkipitImage", _unlimitedSkipitImage)("_scaleFactor", _scaleFactor)("_animationDuration",
                                                                                    _animationDuration);
}

void VideoButtonUI::onAwake() {
    _uiShineEffect = getComponentInChildren<UIShineEffect>(Search::All);
}

void VideoButtonUI::onEnable() {
    _isClicked = false;
    _button->onClick.add(this, &VideoButtonUI::onClick);
    addListener(Events::SHOP_SKIPIT_TICKET_USE, [this] {
        if (_delegate) _delegate->onStatusUpdate(*this);
    });
    addListener(Events::REWARDED_VIDEO_LOADED, [this] {
        // Only a button that was waiting for a video changes; others keep the status that their
        // host chose.
        if (_status == VideoStatus::NoAvailableAds) rewardedVideoLoadedExecution();
    });
}

void VideoButtonUI::onDisable() {
    if (_button) _button->onClick.remove(this, &VideoButtonUI::onClick);
    removeAllListeners();
    _scaleUpAndDownTween.kill();
}

void VideoButtonUI::initialize(VideoButtonDelegate* delegate) {
    _delegate = delegate;
    show(_inactiveText, false);
    show(_skipItRoot, false);
    _isClicked = false;
}

void VideoButtonUI::setButtonInteractionState(bool isInteractable) {
    _button->setInteractable(isInteractable);
}

void VideoButtonUI::updateData(float cost, VideoStatus status, int skipItCount, bool unlimitedSkipIt) {
    // A mere view stays off in every status.
    _button->setInteractable(status != VideoStatus::NoAvailableAds && _useAsButton);
    _cost = cost;
    write(_costText, AppUtility::AbbreviateNumber(cost, true));
    // Seven tickets read "x7". An unlimited supply clears the label and swaps the icon, and the
    // empty sprite passed otherwise brings the icon's own picture back.
    write(_skipItCountText, unlimitedSkipIt ? "" : formatText("x{0}", skipItCount));
    cover(_skipItIcon, _ownSkipItIcon, unlimitedSkipIt ? _unlimitedSkipitImage : Sprite());
    if (_uiShineEffect)
        status == VideoStatus::NoAvailableAds ? _uiShineEffect->stopGlideAnimation()
                                              : _uiShineEffect->playGlideAnimation();
    showStatus(status);
    _isClicked = false;
}

void VideoButtonUI::showStatus(VideoStatus status) {
    using enum VideoStatus;
    _status = status;
    show(_adsRoot, status != SkipIt);
    show(_skipItRoot, status == SkipIt);
    // Indexed by the enum's value, so the order must follow VideoStatus: SoftCurrency 0, Ads 1,
    // NoAvailableAds 2, SkipIt 3. The empty entry gives Ads the image's own plate, and at() throws
    // for a value beyond the table.
    const std::array plates{_moneyImage, Sprite(), _inactiveImage, _skipItImage};
    cover(_image, _ownImage, plates.at(int(status)));
    // The widgets below keep their last state during tickets; the next other status sets each of
    // them anew.
    if (status == SkipIt) return;
    show(_costText, status == SoftCurrency);
    show(_moneyIcon, status == SoftCurrency);
    show(_freeConstText, status == Ads);
    show(_videoPlayIcon, status == Ads);
    show(_inactiveText, status == NoAvailableAds);
}

void VideoButtonUI::rewardedVideoLoadedExecution() {
    // The host is not asked here: the cost is the one from the last update, while the tickets are
    // read afresh.
    updateData(_cost, VideoStatus::Ads, InventoryManager::skipItCount(), InventoryManager::isSkipItUnlimited());
}

void VideoButtonUI::onPointerDown(const PointerEvent&) {
    // Assigned on every press, so a true left by a press whose release never became a click does
    // not swallow a later one.
    _isPressSpent = _useInstantClick && _useAsButton && _status != VideoStatus::NoAvailableAds && !_isClicked &&
                    _button->isInteractable();
    if (!_isPressSpent) return;
    acceptPress();
    handOver();
}

void VideoButtonUI::onPointerClick(const PointerEvent& event) {
    const auto parent = object().parent();
    // A mere view hands the tap to its parent, except while no video is available, when the tap is
    // dropped.
    if (parent && _status != VideoStatus::NoAvailableAds && !_useInstantClick && !_useAsButton)
        Pointer::click(*parent, event);
}

void VideoButtonUI::onClick() {
    // The exchange comes first so that the flag is cleared in any case: one instant press cancels
    // one click, not the next as well.
    if (std::exchange(_isPressSpent, false) || _isClicked) return;
    acceptPress();
    if (!_useAsButton || _useInstantClick) return handOver();
    // Two loops of half the duration: with 1.25 and 0.2 the button grows for 0.1 seconds, shrinks
    // back for 0.1, and only then is the host told.
    _scaleUpAndDownTween = tweenScale(object(), _scaleFactor, _animationDuration / 2)
                               .loops(2, LoopType::Yoyo)
                               .link(this)
                               .onComplete([this] { handOver(); })
                               .onKill([this] { object().setLocalScale(1); });
}

void VideoButtonUI::acceptPress() {
    _isClicked = true;
    HapticManager::Feedback(HapticFeedbackType::FeedbackHeavy);
    AudioPlayer::PlaySFX(AudioFX::UIButtonClick);
    _button->setInteractable(false);
    // Ends a pulse that is still running; its onKill sets the scale back to 1 before a new one
    // starts.
    _scaleUpAndDownTween.kill();
}

void VideoButtonUI::handOver() {
    if (_delegate) _delegate->onVideoButtonClick(*this);
}

void VideoButtonWithPriceUI::fields(Fields& f) {
    VideoButtonUI::fields(f);
    f("_priceText", _priceText)("_skipitPriceText", _skipitPriceText);
}

void VideoButtonWithPriceUI::setPrice(float price) {
    write(_priceText, "+" + AppUtility::AbbreviateNumber(price));
}

// The label stays white, which reads on every plate.
void VideoButtonWithPriceUI::setSkipitPrice(float price, Color) {
    // Rounded down, so 12.9 is passed on as 12.
    write(_skipitPriceText, "+" + AppUtility::AbbreviateNumber(std::floor(price)));
}

void VideoButtonWithPriceUI::updateDataWithPrice(VideoStatus status, int skipItCount, bool unlimitedSkipIt) {
    // The base draws first and the lines below override its choices; the other way round it would
    // undo them.
    updateData(0, status, skipItCount, unlimitedSkipIt);
    show(_videoPlayIcon, true);
    show(_costText, true);
    show(_freeConstText, false);
    if (status != VideoStatus::Ads && status != VideoStatus::NoAvailableAds) return;
    // The base shows this icon for a money payment; here it appears with a video, beside the
    // price.
    show(_moneyIcon, status == VideoStatus::Ads);
    show(_priceText, status == VideoStatus::Ads);
}

// Keeps the layout with the price when a video arrives late; the base version would draw the plain
// one.
void VideoButtonWithPriceUI::rewardedVideoLoadedExecution() {
    updateDataWithPrice(VideoStatus::Ads, InventoryManager::skipItCount(), InventoryManager::isSkipItUnlimited());
}

} // namespace ys
