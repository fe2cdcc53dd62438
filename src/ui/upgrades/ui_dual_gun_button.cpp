/*
 * Puts the offer of an extra weapon on screen and grants the weapon once it is paid. The button
 * stays transparent until a routine finds a ticket or a loaded video; a click then takes a ticket
 * at once, or plays a video and arms the weapon in its callback. A chain of delayed calls draws
 * attention to the button meanwhile. The controller listens for weapon use and loaded levels, and
 * replaces the button by the offer that comes next.
 */
#include "ui/upgrades/ui_dual_gun_button.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shine.h"
#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/crash/crash_report_proxy.h"
#include "framework/events/events.h"
#include "framework/remote/remote_service.h"
#include "popups/base/popup_type.h"
#include "progress/inventory/inventory_items.h"
#include "progress/inventory/inventory_manager.h"
#include "run/flow/game_state.h"
#include "services/ads/ads_manager.h"

namespace ys {

REGISTER(UIDualGunButton);
REGISTER(UIMultiWeaponController);

namespace {
// Runs from the video's callback, by which time the inventory manager may be gone; that is logged
// and no weapon is given. A type other than TripleWeapon counts as the second weapon.
void armWeapon(WeaponButtonType type) {
    if (!InventoryManager::instance())
        CrashReportProxy::LogException("[UIDualGunButton::onClick] inventoryManager is null!");
    else if (type == WeaponButtonType::TripleWeapon)
        InventoryManager::useTripleWeapon();
    else
        InventoryManager::useDualWeapon();
}
} // namespace

void UIDualGunButton::fields(Fields& f) {
    f("_uiShiny", _uiShiny)("_weaponButtonType", _weaponButtonType)("_skipItUI", _skipItUI);
    f("_skipItCountText", _skipItCountText)("_skipItIconImage", _skipItIconImage)("_rewardedAdUI", _rewardedAdUI);
    f("_unlimitedSkipItSprite", _unlimitedSkipItSprite);
    f("_rewardedAdCategory", _rewardedAdCategory)("_rewardedAdSource", _rewardedAdSource);
    f("_initialDelay", _initialDelay)("_sequenceDelay", _sequenceDelay);
    f("_glideAnimationDuration", _glideAnimationDuration)("_glideAnimationCount", _glideAnimationCount);
    f("_scaleAnimationAvailable", _scaleAnimationAvailable)("_scaleAnimationDuration", _scaleAnimationDuration);
    f("_scaleFactor", _scaleFactor);
}

void UIDualGunButton::onEnable() {
    if (const auto button = getComponent<Button>()) button->onClick.add(this, &UIDualGunButton::onClick);
    addListener(Events::SHOP_SKIPIT_TICKET_USE, &UIDualGunButton::updateStatus);
    addListener(Events::ON_GAME_STATE_CHANGED, &UIDualGunButton::onGameStateChanged);
}

void UIDualGunButton::onStart() {
    // Taken before updateStatus(), which may put the unlimited sprite in its place.
    _skipItSprite = _skipItIconImage->sprite();
    // Hidden first, since updateStatus() starts the routine that may show the button.
    showStatus(false);
    updateStatus();
    _uiShiny->setEnabled(true);
    glideAfter(_initialDelay);
}

void UIDualGunButton::onDisable() {
    // Each step of the glide and pulse chain stores itself in this one tween, so killing it ends
    // the chain.
    _animationTween.kill();
    if (const auto button = getComponent<Button>()) button->onClick.removeAll(this);
    removeAllListeners();
    _availabilityCheck.stop();
}

// A ticket pays for the second weapon alone; the third goes through a video however many tickets
// there are.
bool UIDualGunButton::paysWithTicket() const {
    return _weaponButtonType == WeaponButtonType::DualWeapon && InventoryManager::skipItCount() > 0;
}

void UIDualGunButton::onClick() {
    if (paysWithTicket()) {
        InventoryManager::useDualWeapon();
        InventoryManager::decreaseSkipitTicket(1);
        return;
    }
    // The callback gets a copy of the type and not this, so it does not need the button to outlast
    // the video.
    const WeaponButtonType type = _weaponButtonType;
    const PopupType popup = type == WeaponButtonType::DualWeapon ? PopupType::DualWeapon : PopupType::TripleWeapon;
    AdsManager::instance()->showRewardedVideo(_rewardedAdCategory, _rewardedAdSource, enumName(popup) + "_button",
                                              [type] { armWeapon(type); });
}

void UIDualGunButton::onGameStateChanged(GameState state) {
    if (state == GameState::EndGame_Default) {
        // Six legs of 0.2 seconds, there and back, make three swells in 1.2 seconds and leave the
        // scale where it began.
        tweenScale(object(), object().localScale() * 1.1f, 0.2f).delay(2).loops(6, LoopType::Yoyo);
    } else if (state == GameState::GameOver) {
        // Keeps a later updateStatus() from starting the check again and bringing the button back.
        _isGameOver = true;
        _availabilityCheck.stop();
        showStatus(false);
    }
}

void UIDualGunButton::updateStatus() {
    if (!_isGameOver) {
        // One check at a time: a ticket event may arrive while the previous check still waits.
        _availabilityCheck.stop();
        _availabilityCheck = start(appearWhenPayable());
    }
    const bool withTicket = paysWithTicket();
    _skipItUI->setActive(withTicket);
    _rewardedAdUI->setActive(!withTicket);
    if (!withTicket || !InventoryManager::HasInventoryItem<SkipitTicketItemSO>()) return;

    const auto item = InventoryManager::GetItemSo<SkipitTicketItemSO>();
    const bool unlimited = InventoryManager::isSkipItUnlimited();
    _skipItCountText->setText(unlimited ? item->unlimitedFormat
                                        : item->GetFormattedValue(InventoryManager::skipItCount()));
    _skipItIconImage->setSprite(unlimited ? _unlimitedSkipItSprite : _skipItSprite);
}

void UIDualGunButton::showStatus(bool visible) {
    const auto group = getComponent<CanvasGroup>();
    if (!group) return;
    group->alpha = visible ? 1 : 0;
    group->interactable = group->blocksRaycasts = visible;
}

// Looks at once and then about every second, and ends when it has shown the button.
Routine UIDualGunButton::appearWhenPayable() {
    while (!paysWithTicket() && !AdsManager::instance()->hasRewardedVideo()) co_await seconds(1);
    showStatus(true);
}

void UIDualGunButton::glideAfter(float seconds) {
    _animationTween = delayedCall(this, seconds, [this] {
        _uiShiny->duration = _glideAnimationDuration;
        _uiShiny->play();
        _animationTween = delayedCall(this, _glideAnimationDuration, [this] { afterGlide(); });
    });
}

// With the default times, glides start at 4, 6 and 8 seconds, the pulse fills 9 to 10, and the
// next round starts at 11. Without the pulse the glides simply go on, and their count no longer
// matters.
void UIDualGunButton::afterGlide() {
    if (++_glideAnimationIndex < _glideAnimationCount || !_scaleAnimationAvailable) return glideAfter(_sequenceDelay);
    _animationTween = tweenScale(object(), _scaleFactor, _scaleAnimationDuration / 2);
    _animationTween.loops(2, LoopType::Yoyo).link(this).onComplete([this] {
        _glideAnimationIndex = 0;
        glideAfter(_sequenceDelay);
    });
}

void UIMultiWeaponController::fields(Fields& f) {
    f("_dualWeaponUI", _dualWeaponUI)("_tripleWeaponUI", _tripleWeaponUI)("_sampleWeaponUI", _sampleWeaponUI);
}

void UIMultiWeaponController::onEnable() {
    addListener(Events::ON_USE_DUAL_WEAPON, &UIMultiWeaponController::checkUI);
    addListener(Events::ON_USE_TRIPLE_WEAPON, &UIMultiWeaponController::checkUI);
    // No earlier: the level sets the first level at which there is an offer.
    addListener(Events::LEVEL_LOADED, [this] { delayedCall(this, 0, [this] { checkUI(); }); });
}

void UIMultiWeaponController::onStart() {
    if (_sampleWeaponUI) _sampleWeaponUI->destroy();
    _isTripleAvailable = RemoteService::getBool(RemoteKeys::triple_shoot_avaliability_boolean, true);
}

void UIMultiWeaponController::checkUI() {
    // The old offer goes before the checks below, so it is cleared even when no other follows.
    if (_lastCreatedButtonObject) _lastCreatedButtonObject->destroy();
    // The limit itself is excluded: with a minDualWeaponLevel of 3, offers begin at level 4. Once
    // the third weapon has been offered, no further offer is made.
    if (InventoryManager::level() <= InventoryManager::currentRun().minDualWeaponLevel || _hasTempTripleWeapon) return;
    if (!InventoryManager::hasDualWeapon()) {
        _lastCreatedButtonObject = instantiate(_dualWeaponUI, &object());
    } else if (_isTripleAvailable && !InventoryManager::currentRun().hasTripleWeapon) {
        _lastCreatedButtonObject = instantiate(_tripleWeaponUI, &object());
        _hasTempTripleWeapon = true;
    }
}

} // namespace ys
