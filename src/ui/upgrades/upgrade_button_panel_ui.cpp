/*
 * Sells upgrades from a row of tiles. Events about money, tickets, videos and levels lead to
 * updateUpgradeButtons(), which gives each registered tile its level, cost and state; a click then
 * reads that state to choose the payment. The three ways of paying meet in purchase(), which
 * upgrades, refreshes the tiles and then tells the delegate and the event's listeners. Separately,
 * an upgrade made in the menu may bring up a shop offer, tried once per launch, when two of the
 * upgrades are down to a video.
 */
#include "ui/upgrades/upgrade_button_panel_ui.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/routines/routine.h"
#include "framework/audio/audio_player.h"
#include "framework/events/events.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/remote/remote_service.h"
#include "platform/log.h"
#include "progress/inventory/inventory_items.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/shop/shop_manager.h"
#include "run/flow/game_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_events.h"

namespace ys {

REGISTER(UpgradeButtonPanelUI);

namespace {
// The order of the checks sets the preference: money, then a ticket, then a video. If the first
// two fail, a loaded video gives Ads, and without one the tile is Deactive.
UpgradeState stateOf(UpgradeType type) {
    if (InventoryManager::isUpgradable(type)) return UpgradeState::Active;
    if (InventoryManager::isSkipitTicketAvailableForType(type) &&
        InventoryManager::HasInventoryItem<SkipitTicketItemSO>())
        return UpgradeState::Skipit;
    return AdsManager::instance()->hasRewardedVideo() ? UpgradeState::Ads : UpgradeState::Deactive;
}

UpgradeState statePaidBy(PaymentType payment) {
    if (payment == PaymentType::Money) return UpgradeState::Active;
    return payment == PaymentType::SkipIt ? UpgradeState::Skipit : UpgradeState::Ads;
}
} // namespace

void UpgradeButtonPanelUI::fields(Fields& f) {
    f("_container", _container)("_upgradeButtons", _upgradeButtons);
}

void UpgradeButtonPanelUI::registerTiles() {
    // Both onAwake() and initialize() come here, the latter at each loaded level, so a further
    // call must not add the tiles twice.
    if (!_registered.empty()) return;
    const bool hasPower = RemoteService::getBool(RemoteKeys::upgrade_fire_power_button_availability_boolean, false);
    for (const auto& tile : _upgradeButtons) {
        if (tile->type() == UpgradeType::Power && !hasPower) {
            // A tile left out is hidden and stays unregistered, so updates and needsVideo() pass
            // it by.
            tile->object().setActive(false);
            continue;
        }
        _registered.push_back(tile);
        tile->initialize(this);
    }
}

void UpgradeButtonPanelUI::onEnable() {
    addListener(Events::REWARDED_VIDEO_LOADED, &UpgradeButtonPanelUI::updateUpgradeButtons);
    addListener(Events::SHOP_SKIPIT_TICKET_USE, &UpgradeButtonPanelUI::updateUpgradeButtons);
    addListener(Events::ON_MONEY_CHANGED, &UpgradeButtonPanelUI::updateUpgradeButtons);
    addListener(Events::LEVEL_LOADED, &UpgradeButtonPanelUI::initialize);
    addListener(Events::ON_UPGRADE, &UpgradeButtonPanelUI::onUpgrade);
}

void UpgradeButtonPanelUI::initialize() {
    registerTiles(); // within a closed popup it has not woken yet
    _container->setActive(true);
    updateUpgradeButtons();
}

void UpgradeButtonPanelUI::updateUpgradeButtons() {
    for (const auto& tile : _registered) {
        const UpgradeType type = tile->type();
        tile->updateDataWithState(InventoryManager::getUpgradeLevel(type), InventoryManager::getUpgradeCost(type),
                                  stateOf(type));
    }
}

void UpgradeButtonPanelUI::onButtonClick(UpgradeButtonUI& tile, UpgradeType) {
    HapticManager::Feedback(HapticFeedbackType::FeedbackHeavy);
    AudioPlayer::PlaySFX(AudioFX::UIButtonClick);
    switch (tile.state()) {
    case UpgradeState::Active: return purchase(tile, PaymentType::Money);
    case UpgradeState::Deactive: return;
    case UpgradeState::Ads: return showVideo(tile);
    case UpgradeState::Skipit: return purchase(tile, PaymentType::SkipIt);
    default: Log::info("[{}::onButtonClick] Deactive state cannot be enter this method!", object().name());
    }
}

void UpgradeButtonPanelUI::showVideo(Handle<UpgradeButtonUI> tile) {
    // Copied for the two log callbacks, which then do not depend on the panel.
    const std::string name = object().name();
    AdsManager::instance()->showRewardedVideo(
        RewardedAdCategory::Upgrade, RewardedAdSource::NormalLevel, enumName(tile->type()) + "_upgraded",
        guarded(this, [this, tile] { purchase(*tile, PaymentType::RewardedAd); }),
        [name] { Log::info("[{}::onButtonClick] Rewarded video has failed!", name); },
        [name] { Log::info("[{}::onButtonClick] Rewarded video has been skipped!", name); });
}

void UpgradeButtonPanelUI::purchase(UpgradeButtonUI& tile, PaymentType payment) {
    const UpgradeType type = tile.type();
    // Played at once for money, but a tenth of a second later for a ticket or a video.
    const auto chime = [] { AudioPlayer::PlaySFX(AudioFX::ButtonUpgraded); };
    if (payment == PaymentType::Money)
        chime();
    else
        delayedCall(this, 0.1f, chime);

    if (payment == PaymentType::SkipIt) {
        InventoryManager::decreaseSkipitTicket(1);
        InventoryManager::skipitTicketUsedFor(type);
    }
    // Comes before the refresh and the event, so that both read the level after the upgrade.
    InventoryManager::upgrade(type, payment);
    updateUpgradeButtons();
    // The refresh above may already have changed tile.state(), so the state is derived from the
    // payment instead.
    if (_delegate) _delegate->onUpgradeButtonClick(tile, type, statePaidBy(payment));
    dispatchEvent(
        Events::UPGRADE_BUTTON_UPGRADED,
        {.upgradeLevel = InventoryManager::getUpgradeLevel(type), .upgradeType = type, .paymentType = payment});
}

// Relies on the state from the latest refresh; a type without a registered tile gives false.
bool UpgradeButtonPanelUI::needsVideo(UpgradeType type) const {
    return std::ranges::any_of(
        _registered, [type](const auto& tile) { return tile->type() == type && tile->state() == UpgradeState::Ads; });
}

void UpgradeButtonPanelUI::onUpgrade() {
    if (_offerTried || GameManager::gameState() != GameState::Menu) return;
    // Both must be on Ads: if FireRate can still be bought with money, no offer comes, even though
    // InitYear needs a video.
    if (!needsVideo(UpgradeType::FireRate) || !needsVideo(UpgradeType::InitYear)) return;
    // On the game manager: a popup that hosts this panel may close first, and the start must still be released.
    GameManager::instance()->start(CheckIAPPopups());
}

Routine UpgradeButtonPanelUI::CheckIAPPopups() {
    // Set before the first wait, so an upgrade made during the offer cannot start a second one.
    _offerTried = true;
    const auto game = GameManager::instance();
    // Holds back the start during the offer and remembers whether it was free before.
    const bool wasAvailable = std::exchange(game->isAvailableToStart, false);
    Routine offer = ShopManager::RunLogicPopupOfferMetaDataRoutine(OfferTriggerPoint::NotEnoughMoney);
    co_await std::move(offer);
    // Otherwise the popups of the level's beginning hold the start, and release it when they are through.
    if (wasAvailable) game->isAvailableToStart = true;
}

} // namespace ys
