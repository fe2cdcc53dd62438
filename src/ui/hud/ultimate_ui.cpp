/*
 * Drives the ultimate's button as a small state machine. Game state events show or hide it, and
 * the manager's start and finish calls choose between two routines, one for the duration and one
 * for the cooldown, of which display keeps one running. The routines pass through setState, which
 * alone decides what can be clicked and which widgets are visible. A click then either plays a
 * video or activates the ultimate.
 */
#include "ui/hud/ultimate_ui.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "run/flow/game_state.h"
#include "run/ultimates/ultimate_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

#include <fmt/format.h>

namespace ys {

REGISTER(UltimateUI);
REGISTER(UltimateActivationUI);

void UltimateUI::fields(Fields& f) {
    f("_content", _content)("_radialProgress", _radialProgress)("_ultimateImage", _ultimateImage);
    f("_durationProgress", _durationProgress)("_cooldownText", _cooldownText)("_rewardedPanel", _rewardedPanel);
    f("_readyGlow", _readyGlow);
}

RectTransform& UltimateUI::rectTransform() const {
    return RectTransform::of(object());
}

void UltimateUI::onAwake() {
    _btn = getComponent<Button>();
    _btn->onClick.add(this, [this] {
        if (activeAndEnabled()) onClick();
    });
    hide();
}

void UltimateUI::onEnable() {
    setActive(true);
    // Two states show the button and all others hide it.
    addListener(Events::ON_GAME_STATE_CHANGED, [this](GameState state) {
        state == GameState::GamePlay || state == GameState::EndGame_Default ? show() : hide();
    });
}

void UltimateUI::onDisable() {
    // Disabling the button gives back its full allowance of video offers.
    _usageUltiCount = 0;
    setActive(false);
    removeAllListeners();
}

void UltimateUI::initialize(UltimateManager& manager, Handle<BaseUltimateSO> ultimateSO, bool rewardedAvailability,
                            int usageCount) {
    _ultimateManager = manager;
    _rewardedAvailability = rewardedAvailability;
    _usageCount = usageCount;
    changeUltimate(ultimateSO);
    // Ends any display that changeUltimate has just started; the button then waits for a game
    // state event.
    hide();
}

void UltimateUI::changeUltimate(Handle<BaseUltimateSO> ultimateSO) {
    _ultimateSO = ultimateSO;
    if (!ultimateSO) return hide();
    _ultimateImage->setSprite(ultimateSO->icon);
    // For an ultimate in use the cooldown display is left to onUltimateFinished.
    if (_isShown && !ultimateSO->isInUse()) display(runCooldown());
}

bool UltimateUI::hasSelectedUltimate() const {
    return bool(_ultimateSO);
}

float UltimateUI::cooldownRatio() const {
    return _ultimateSO ? _ultimateSO->cooldownRatio() : 0;
}

void UltimateUI::show() {
    // A second show, as when GamePlay gives way to EndGame_Default, must not restart the display
    // and cut off a running duration.
    if (!_ultimateSO || _isShown) return;
    setShown(true);
    display(runCooldown());
}

void UltimateUI::hide() {
    setShown(false);
    _display.stop();
    setState(UltimateState::NotAvailable);
}

void UltimateUI::setShown(bool shown) {
    _isShown = shown;
    _content->setActive(shown);
    _btn->raycastTarget = shown;
}

void UltimateUI::onUltimateStarted(const BaseUltimateSO& ultimate) {
    display(runDuration(ultimate.duration()));
}

void UltimateUI::onUltimateFinished() {
    if (_isShown) display(runCooldown());
}

void UltimateUI::display(Routine routine) {
    // Each routine fills only its own image, so both are emptied here, or the last value of the
    // other display would remain.
    _display.stop();
    _radialProgress->setFillAmount(0);
    _durationProgress->setFillAmount(0);
    _display = start(std::move(routine));
}

Routine UltimateUI::runDuration(float duration) {
    setState(UltimateState::Duration);
    // With 2 of 8 seconds left the fill is 0.25. A duration of zero skips the loop, and with it
    // the division. The state stays Duration until another display takes over.
    for (float left = duration; left > 0; left -= Time::delta()) {
        _durationProgress->setFillAmount(left / duration);
        co_await nextFrame();
    }
}

/// Ends, at once if need be, with the button ready.
Routine UltimateUI::runCooldown() {
    // The first updateWidgets chooses the state, so without a cooldown the loop ends before any
    // wait. Otherwise the clock and the video offer are refreshed every half second.
    for (updateWidgets(); _state == UltimateState::Cooldown; updateWidgets()) co_await seconds(0.5f);
}

void UltimateUI::updateWidgets() {
    _radialProgress->setFillAmount(cooldownRatio());
    if (!isCooldownActive()) return setState(UltimateState::Ready);
    setState(UltimateState::Cooldown,
             _rewardedAvailability && _usageUltiCount < _usageCount && AdsManager::instance()->hasRewardedVideo());
    // Rounded up, so 61.2 seconds show as 01:02 and 00:00 does not appear while time is left.
    const int left = ceilToInt(_ultimateSO->remainingCooldownTime());
    _cooldownText->setText(fmt::format("{:02}:{:02}", left / 60, left % 60));
}

void UltimateUI::setState(UltimateState state, bool offerRefill) {
    _state = state;
    _shouldShowRewarded = offerRefill;
    // During a cooldown the button can be pressed only for the video.
    _btn->setInteractable(state == UltimateState::Ready || offerRefill);
    _cooldownText->object().setActive(state == UltimateState::Cooldown);
    _readyGlow->setActive(state == UltimateState::Ready);
    _rewardedPanel->setActive(offerRefill);
}

void UltimateUI::onClick() {
    // Only the cooldown state carries an offer, so a ready button goes on to the second branch.
    if (_shouldShowRewarded) {
        _btn->setInteractable(false);
        AdsManager::instance()->showRewardedVideo(RewardedAdCategory::Booster, RewardedAdSource::NormalLevel,
                                                  "UltiUsage",
                                                  guarded(this, [this] { _ultimateManager->resetCooldown(); }));
    } else if (_ultimateSO && _ultimateSO->isReadyToUse()) {
        AnalyticsManager::eventWithParams("ultimate_activate", {{"name", _ultimateSO->id}, {"type", "Button"}});
        _ultimateManager->activateUltimate(guarded(this, [this] {
            // Counted when the manager calls back, not on the click. With a usageCount of 2, the
            // offer can still appear after the first use but not after the second.
            ++_usageUltiCount;
            if (_isShown) updateWidgets();
        }));
    }
}

} // namespace ys
