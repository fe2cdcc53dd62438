/*
 * Runs the end of a level: it advances the glove, animates the progress and leads the player
 * through one of two exits to the next level. show takes a single progress step and passes it to
 * both the widgets and the animation, so text, bar and unlock offer agree. The multiplier bar
 * keeps reporting into _finalMoney until beginLeaving stops it and locks both buttons. From there
 * the plain claim goes on without extra money, while the video or ticket route adds _finalMoney
 * first. Both meet in goToNextLevel, which hides the popup before it asks for the level.
 */
#include "popups/level_complete/level_complete_popup.h"

#include "engine/canvas/canvas_group.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/input/screen.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/crash/crash_report_proxy.h"
#include "framework/remote/remote_service.h"
#include "framework/util/app_utility.h"
#include "popups/base/popup_manager.h"
#include "popups/conditions/condition_control.h"
#include "progress/definitions/glove_so.h"
#include "progress/inventory/inventory_manager.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_manager.h"
#include "run/player/player_controller.h"
#include "services/ads/ads_manager.h"
#include "services/publisher/marlune.h"
#include "ui/fly_in/ui_spawner_controller.h"
#include "ui/hud/floating_text_manager.h"
#include "ui/widgets/rotater_ui.h"

namespace ys {
namespace {

constexpr float payoutSeconds = 1; // while the money flies in
constexpr float fullGloveSeconds = 0.3f;

/// A glove that was declined is offered again every few levels.
bool isGloveOfferDueAgain() {
    // Measures the levels passed since the one on which the glove was completed, and tests that
    // distance against the remote interval, which falls back to 2.
    return isOnInterval(long(InventoryManager::level()) - InventoryManager::gloveCompletedLevel(),
                        RemoteService::getInt(RemoteKeys::glove_rewarded_popup_level_interval_integer, 2));
}

} // namespace

REGISTER(LevelCompletePopup);

void LevelPopupInfo::fields(Fields& f) {
    f("itemProgressDuration", itemProgressDuration)("itemProgressDelay", itemProgressDelay);
    f("itemProgressAnimation", itemProgressAnimation)("scaleUp", scaleUp);
    f("animationDuration", animationDuration)("animation", animation);
    f("levelWidgetsScaleUpDuration", levelWidgetsScaleUpDuration)("levelWidgetsAnimation", levelWidgetsAnimation);
}

void LevelCompletePopup::fields(Fields& f) {
    BaseRewardedPopup::fields(f);
    f("_moneyMultiplierBar", _moneyMultiplierBar)("_videoBtn", _videoBtn)("_claimMoneyBtn", _claimMoneyBtn);
    f("_itemProgressElement", _itemProgressElement)("_rotaterUI", _rotaterUI)("_itemLevelText", _itemLevelText);
    f("_itemProgressText", _itemProgressText)("_collectedMoneyText", _collectedMoneyText)("_payCaptions", _payCaptions);
    f("_itemWidgetsContainer", _itemWidgetsContainer)("_levelWidgetsContainer", _levelWidgetsContainer);
    f("_trophy", _trophy)("_confetti", _confetti)("_info", _info)("_dismissDelay", _dismissDelay);
}

void LevelCompletePopup::onAwake() {
    BaseRewardedPopup::onAwake();
    _canvasGroup = getComponent<CanvasGroup>();
}

void LevelCompletePopup::onDisable() {
    BaseRewardedPopup::onDisable();
    // These tweens call back into the popup, to bring widgets back, offer the glove or leave for
    // the next level. None of that may happen once it is disabled.
    _sequence.kill();
    _dismissDelayTween.kill();
    _startAnimationSequenceTween.kill();
}

void LevelCompletePopup::initialize() {
    BaseRewardedPopup::initialize();
    _moneyMultiplierBar->initialize(this);
    _videoBtn->initialize(this);
    _claimMoneyBtn->initialize(this);
    // Goes through the override below, so initializing also sets the game state to Menu.
    hide(BasePopupCloseReason::INITIALIZE);
    _canvasGroup->alpha = 1;
}

void LevelCompletePopup::hide(BasePopupCloseReason reason) {
    BaseRewardedPopup::hide(reason);
    GameManager::setGameState(GameState::Menu);
}

void LevelCompletePopup::show(Action onComplete, Action onSkipped) {
    BaseRewardedPopup::show(std::move(onComplete), std::move(onSkipped));
    // Has to be cleared for each showing, since beginLeaving refuses every press while it is set.
    _isLeaving = false;
    // This call advances the stored progress, so it belongs here once a showing. The returned step
    // carries the old and new fractions for everything that follows.
    const GloveProgressStep glove = InventoryManager::increaseGloveProgress();
    updateData(glove);
    instantiate(_confetti, _container);

    const bool hasNext = InventoryManager::hasGloveToUpgrade();
    const bool wasDeclined = InventoryManager::isGloveProgressCompleted();
    // The glove and the trophy exclude each other: the glove's widgets appear only while there is
    // a glove still to fill, and the trophy takes their place otherwise.
    const bool fillsGlove = hasNext && !wasDeclined;
    _itemWidgetsContainer->setActive(fillsGlove);
    _rotaterUI->object().setActive(fillsGlove);
    _trophy->setActive(!fillsGlove);
    if (fillsGlove) {
        startAnimationSequence(glove);
    } else if (hasNext && isGloveOfferDueAgain()) {
        // The level widgets stay out of sight while the unlock popup is up, and its callback
        // brings them back.
        _levelWidgetsContainer->setActive(false);
        requestGloveUnlock([this] { _levelWidgetsContainer->setActive(true); });
    }
}

void LevelCompletePopup::updateData(const GloveProgressStep& glove) {
    _moneyMultiplierBar->activate();
    _videoBtn->activate();
    _claimMoneyBtn->activate();
    _rotaterUI->startRotating();
    if (glove.next) _itemProgressElement->initialize(glove.oldFraction, *glove.next);
    // Starts from the old fraction, because the animation begins there and moves the text on to
    // the new one.
    showProgress(glove.oldFraction);
    _itemLevelText->setText(formatText("Level {0}", InventoryManager::level()));

    _collectedMoney = float(InventoryManager::getEndGameReward());
    _collectedMoneyText->setText("+" + AppUtility::AbbreviateNumber(_collectedMoney));
    _claimMoneyBtn->updateData(_collectedMoney);
    // startRotating reports a multiplier at once, and onMultiplierChange multiplies
    // _collectedMoney by it. The sum must therefore be set above, or _finalMoney would come from
    // the previous value.
    _moneyMultiplierBar->startRotating();
    updatePayButton();
}

void LevelCompletePopup::showProgress(float ratio) {
    // Rounds down, so 0.996 reads 99% and 100% appears only when the glove is full.
    _itemProgressText->setText(formatText("{0}%", floorToInt(ratio * 100)));
}

void LevelCompletePopup::updatePayButton() {
    _videoBtn->updateDataWithPrice(payStatus(), InventoryManager::skipItCount(), InventoryManager::isSkipItUnlimited());
}

void LevelCompletePopup::onStatusUpdate(VideoButtonUI&) {
    // After an exit is taken, a late change of status must not redraw the button that beginLeaving
    // has locked.
    if (!_isLeaving) updatePayButton();
}

void LevelCompletePopup::onMultiplierChange(float multiplier, Color color) {
    // With 250 collected and a multiplier of 1.5 this gives 375, the sum that updatePlayerMoney
    // later adds. It is worked out again at each report, and so stays in step with the caption.
    _finalMoney = _collectedMoney * multiplier;
    _videoBtn->setPrice(std::floor(_finalMoney));
    _videoBtn->setSkipitPrice(_finalMoney, color);
    for (const auto& caption : _payCaptions) caption->setText("CLAIM x" + toText(multiplier));
}

void LevelCompletePopup::startAnimationSequence(const GloveProgressStep& glove) {
    _sequence.kill();
    _levelWidgetsContainer->setActive(false);
    // Read before the container moves to the middle of the screen, as this is the only record of
    // where bringGloveBack must return it.
    const Vec3 restPosition = _itemWidgetsContainer->localPosition();
    _itemWidgetsContainer->setPosition(Vec3(Screen::size() / 2.f, 0));
    _itemWidgetsContainer->setLocalScale(_info.scaleUp);

    const Action bringBack = [this, restPosition] { bringGloveBack(restPosition); };
    // A completed glove stays in view for 0.3 seconds, then makes way for the unlock popup.
    // bringBack waits for that popup's answer instead of running straight after the fill.
    const Action offerGlove = [this, bringBack] {
        _startAnimationSequenceTween = delayedCall(this, fullGloveSeconds, [this, bringBack] {
            _itemWidgetsContainer->setActive(false);
            requestGloveUnlock(bringBack);
        });
    };
    // An unfinished glove goes directly to bringBack. With the default times the level widgets
    // then return after 0 + 1 + 1 = 2 seconds: delay, fill and move.
    _itemProgressElement->startProgressAnimation(glove.oldFraction, glove.newFraction, _info.itemProgressDuration,
                                                 _info.itemProgressDelay, _info.itemProgressAnimation,
                                                 glove.completed ? offerGlove : bringBack,
                                                 [this](float ratio) { showProgress(ratio); });
}

void LevelCompletePopup::bringGloveBack(Vec3 restPosition) {
    // The container is off when the unlock offer came in between, and still on when it did not.
    _itemWidgetsContainer->setActive(true);
    _rotaterUI->object().setActive(false);
    _sequence =
        sequence(this)
            .append(tweenLocalMove(*_itemWidgetsContainer, restPosition, _info.animationDuration).ease(_info.animation))
            .join(tweenScale(*_itemWidgetsContainer, 1, _info.animationDuration).ease(_info.animation))
            .onComplete([this] {
                // Only now are the level widgets switched on, growing from nothing, so they do not
                // overlap the enlarged glove on its way back.
                _levelWidgetsContainer->setActive(true);
                tweenScale(*_levelWidgetsContainer, 1, _info.levelWidgetsScaleUpDuration)
                    .from(Vec3(0))
                    .ease(_info.levelWidgetsAnimation);
            });
}

void LevelCompletePopup::requestGloveUnlock(Action then) {
    const Action goOn = guarded(this, std::move(then));
    // The same continuation serves all three callbacks. Both callers have switched the level
    // widgets off and rely on it to show them again, whatever the outcome.
    PopupManager::instance()->requestPopup(PopupType::UnlockItem, goOn, goOn, goOn);
}

bool LevelCompletePopup::beginLeaving() {
    // The single gate for both exits: whoever passes first sets the flag, and later presses get
    // false until the next show.
    if (!isActive || _isLeaving) return false;
    _isLeaving = true;
    // Stopping the needle also freezes _finalMoney, so the payout matches the multiplier on
    // display when the press was accepted.
    _moneyMultiplierBar->stopRotating();
    _videoBtn->setButtonInteractionState(false);
    _claimMoneyBtn->setButtonInteractionState(false);
    return true;
}

void LevelCompletePopup::onClaimMoneyButtonClick(ClaimMoneyButtonUI&) {
    if (beginLeaving()) afterInterstitial("onClaimMoneyButtonClick", [this] { continueWithoutClaimMoney(); });
}

void LevelCompletePopup::onVideoButtonClick(VideoButtonUI& button) {
    // The plain claim was pressed first, and is still springing.
    if (_claimMoneyBtn->isPressed() || !beginLeaving()) return;
    // The status at the time of the press decides the route. A video pays only through its first
    // callback, and the other two go on without the extra money. Any other reason is paid for with
    // a ticket.
    const BasePopupCloseReason reason = closeReasonFor(button.status());
    const Action pay = [this, reason] { updatePlayerMoney(reason); };
    if (reason == BasePopupCloseReason::WATCHED_ADS) {
        const Action goOn = [this] { continueWithoutClaimMoney(); };
        return showRewardedVideo(pay, goOn, goOn);
    }
    // The ticket is spent before the interstitial, and the money follows after it, or at once if
    // the remote switch turns the ad off.
    InventoryManager::decreaseSkipitTicket(1);
    if (RemoteService::getBool(RemoteKeys::skipit_interstitial_availability_claim_boolean, true))
        afterInterstitial("useSkipItAndShowInterstitial", pay);
    else
        pay();
}

void LevelCompletePopup::afterInterstitial(std::string_view caller, Action then) {
    if (const auto ads = AdsManager::instance()) {
        const Action goOn = guarded(this, std::move(then));
        // Both callbacks lead on, so the outcome of the ad never decides whether the player gets
        // to the next level.
        return ads->showInterstitial(InterstitialAdSource::LevelComplete, InterstitialAdsType::ClaimMoney, goOn, goOn);
    }
    CrashReportProxy::Log(formatText("[LevelCompletePopup::{0}] adsManager is null!", caller));
    then();
}

void LevelCompletePopup::updatePlayerMoney(BasePopupCloseReason reason) {
    UISpawnerController::spawn(SpawnerType::Money);
    // Only the floating text depends on the player object. The money is added with or without it.
    if (const auto player = GameManager::playerController)
        FloatingTextManager::showText(player->object().position() + Axis::up * 5.f, _finalMoney,
                                      FloatingTextType::Money);
    InventoryManager::addMoney(_finalMoney);
    Marlune::Transaction("money", InventoryManager::level() - 1, floorToInt(_finalMoney),
                         floorToInt(InventoryManager::money()), "claimx3");

    _videoBtn->deactivate();
    AudioPlayer::PlaySFX(AudioFX::Cash);
    // Made invisible rather than disabled, since onDisable would kill the tween on the next line
    // and the next level would never be requested.
    _canvasGroup->alpha = 0;
    // By default 1 + 0.33 = 1.33 seconds, which leaves the flying money time to arrive.
    _dismissDelayTween = delayedCall(this, payoutSeconds + _dismissDelay, [this, reason] { goToNextLevel(reason); });
}

void LevelCompletePopup::goToNextLevel(BasePopupCloseReason reason) {
    // The hide brings the start menu back, and a touch on it must not restart the finished run.
    if (const auto game = GameManager::instance()) game->isAvailableToStart = false;
    hide(reason);
    if (const auto levels = LevelManager::instance())
        levels->goToNextLevel();
    else
        CrashReportProxy::Log("[LevelCompletePopup::continueWithoutClaimMoney] levelManager is null!");
}

} // namespace ys
