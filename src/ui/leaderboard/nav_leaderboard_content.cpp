/*
 * Fills the leaderboard page each time it is opened. OnContentShow makes sure there is a table,
 * goes back to the table tab, asks for the league popup if a notification is pending, then writes
 * the league header and the rows. The rows in _createdItems are kept between openings, then
 * resized and rewritten. Each frame, the player's row in the list is compared with the separate
 * sticky row to decide whether the sticky one is visible.
 */
#include "ui/leaderboard/nav_leaderboard_content.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "platform/log.h"
#include "popups/league/league_popups.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/leaderboard/leaderboard_manager.h"
#include "ui/leaderboard/league_effects.h"
#include "ui/leaderboard/ui_leaderboard_item.h"
#include "ui/navigation/navigation_menu_type.h"
#include "ui/widgets/ui_tabs.h"

namespace ys {

REGISTER(NavLeaderboardContent);

namespace {

enum Tab { TableTab, LeaguesTab };

} // namespace

void NavLeaderboardContent::fields(Fields& f) {
    f("_spriteAtlas", _spriteAtlas)("_tabView", _tabView)("_leagueStatsEffects", _leagueStatsEffects);
    f("_uiLeaderboardItemSample", _uiLeaderboardItemSample)("_uiMyLeaderboardItem", _uiMyLeaderboardItem);
    f("_leagueImage", _leagueImage)("_leagueNameText", _leagueNameText);
}

void NavLeaderboardContent::onEnable() {
    // Registered under this component, so that onDisable can take it off; otherwise each enabling
    // would add another handler.
    _tabView->onSelectTab.add(this, [this](int index, UITab&) {
        if (index != LeaguesTab) return;
        _leagueStatsEffects->Initialize();
        _leagueStatsEffects->Show();
    });
}

void NavLeaderboardContent::onDisable() {
    _tabView->onSelectTab.removeAll(this);
}

void NavLeaderboardContent::OnContentShow() {
    // Only a run makes the table by itself; the settlement has this page too.
    if (LeaderboardManager::instance()->LeaderboardItems().empty()) LeaderboardManager::instance()->initialize();
    _tabView->SelectTab(TableTab);
    // The menu item clears this notification right after OnContentShow returns, so it has to be
    // read here.
    if (InventoryManager::hasNavMenuNotifyBy(NavigationMenuType::Leaderboard))
        LeagueStatsPopup::RequestPopup(true, true);
    showCurrentLeague(*_leagueNameText, *_leagueImage, *_spriteAtlas);
    fillTable();
}

void NavLeaderboardContent::fillTable() {
    const auto table = LeaderboardManager::instance()->LeaderboardItemsForNavigation();
    const int change = resizeLeaderboardRows(_createdItems, _uiLeaderboardItemSample, int(table.size()));
    if (change > 0) Log::info("Leaderboard new items added.: {}", change);
    if (change < 0) Log::info("Leaderboard deleted list item count: {}", -change);

    for (std::size_t i = 0; i < table.size(); ++i) {
        _createdItems[i]->updateData(table[i]);
        if (!table[i].isMe) continue;
        _uiMyLeaderboardItem->updateData(table[i]);
        _uiMyLeaderboardItemInList = _createdItems[i];
    }
}

void NavLeaderboardContent::onUpdate() {
    SceneObject& sticky = _uiMyLeaderboardItem->object();
    // With the list row at y 120 and the sticky row at 200 the sticky one shows; once scrolling
    // brings the list row up to 200, it goes.
    sticky.setActive(_uiMyLeaderboardItemInList &&
                     _uiMyLeaderboardItemInList->object().position().y < sticky.position().y);
}

} // namespace ys
