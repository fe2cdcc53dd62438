/*
 * Decides when the run tells the player about the settlement. An attack event is stored and then
 * either announced at once or left for the menu to ask for through isReadyRecieveAttackToast. The
 * full magazine notice is held back by free slots, by the levels since the last one and by a count
 * of notices. That count is kept in the preferences and goes back to zero with each meta state
 * change, while the last level is kept only in memory.
 */
#include "meta/bridge/runner_meta_integrations.h"

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "framework/events/events.h"
#include "framework/remote/remote_service.h"
#include "meta/flow/meta_game_state.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/settlement/meta_so.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_manager.h"
#include "ui/navigation/navigation_menu_type.h"

namespace ys {

REGISTER(RunnerMetaIntegrations);

namespace {
struct ToastShown : System {
    // Below zero, so that the interval test in isMagazineFullCondition is skipped until a first
    // notice has been shown.
    int level = -999;
};
} // namespace

int& RunnerMetaIntegrations::lastShownFullMagazineSlotToastLevel() {
    return systemOf<ToastShown>().level;
}

void RunnerMetaIntegrations::fields(Fields& f) {
    f("_metaSO", _metaSO);
}

void RunnerMetaIntegrations::onAwake() {
    BaseSingleton::onAwake();
    // At least 1, because the interval is used as a divisor.
    full_magazine_interval =
        std::max(RemoteService::getInt(RemoteKeys::meta_full_magazine_toast_interval_integer, 2), 1);
    full_magazine_shown_count = RemoteService::getInt(RemoteKeys::meta_full_magazine_toast_max_shown_count_integer, 10);
}

void RunnerMetaIntegrations::onEnable() {
    addListener(Events::ON_META_RECEIVED_ATTACK, &RunnerMetaIntegrations::OnMetaReceivedAttack);
    addListener(Events::ON_META_GAME_STATE_CHANGED, &RunnerMetaIntegrations::OnMetaStateChange);
}

void RunnerMetaIntegrations::OnMetaStateChange() {
    Preferences::setInt(Key_FullMagazineNotificationShownCount, 0);
}

void RunnerMetaIntegrations::OnMetaReceivedAttack(const ReceivedAttackRow& attack) {
    const auto game = GameManager::instance();
    if (!game || !_metaSO->IsAnyUnseenReceivedAttack()) return;
    // Stored before the event goes out, so that its listeners already find the new attack here.
    HasReceivedAttack = true;
    _lastReceivedData = attack;
    InventoryManager::addNavMenuNotifyTo(NavigationMenuType::Meta);
    // If a run cannot be started now, the stored attack waits until isReadyRecieveAttackToast is
    // asked in the menu.
    if (game->isAvailableToStart) dispatchEvent(Events::ON_SHOW_RECIEVE_ATTACKED_TOAST, attack);
}

// Asks the settlement again, since the attack may have been seen after it was stored. Gives null
// when there is nothing to tell.
ReceivedAttackRow RunnerMetaIntegrations::isReadyRecieveAttackToast() {
    const auto self = instance();
    const bool ready = self && self->HasReceivedAttack && GameManager::gameState() == GameState::Menu &&
                       self->_metaSO->IsAnyUnseenReceivedAttack();
    return ready ? self->_lastReceivedData : nullptr;
}

// Not a plain query: a yes raises the stored count, so ask only when the notice will really be
// shown.
bool RunnerMetaIntegrations::isMagazineFullCondition(FullMagazineDisplayType displayType) {
    const auto self = instance();
    if (!self || self->_metaSO->HasAvailableSlot()) return false;

    const int lastLevel = lastShownFullMagazineSlotToastLevel();
    const long levelsSince = long(LevelManager::instance()->level()) - lastLevel;
    // With an interval of 2 and the last notice at level 5, levels 5 and 6 are refused and level 7
    // passes.
    if (levelsSince == 0 || (lastLevel > 0 && levelsSince % self->full_magazine_interval != 0)) return false;

    const int shown = Preferences::getInt(Key_FullMagazineNotificationShownCount);
    if (shown >= self->full_magazine_shown_count) return false;
    // Compares the count before this notice, so "2,4,6" makes the third, fifth and seventh notices
    // popups.
    const bool popupsTurn = std::ranges::count(full_magazine_popup_show_order_list(), shown) > 0;
    // The wrong form is refused before the count is raised, which leaves the turn open for the
    // other form.
    if (displayType != (popupsTurn ? FullMagazineDisplayType::Popup : FullMagazineDisplayType::Toast)) return false;
    Preferences::setInt(Key_FullMagazineNotificationShownCount, shown + 1);
    return true;
}

std::vector<int> RunnerMetaIntegrations::full_magazine_popup_show_order_list() {
    const std::string text = RemoteService::getString(RemoteKeys::meta_full_magazine_popup_count_text, "2,4,6");
    std::vector<int> counts;
    for (const std::string& piece : split(text, ',')) {
        const auto count = parseInt(piece);
        if (!count) {
            Log::warning("[RunnerMetaIntegrations] '{}' is no list of popup counts; using 2,4,6", text);
            // One bad piece drops the whole list, even the numbers already read: "1,x" gives 2, 4,
            // 6.
            return {2, 4, 6};
        }
        counts.push_back(*count);
    }
    return counts;
}

} // namespace ys
