/*
 * Moves the footer between tabs in answer to game events, toast taps and selection requests. The
 * handlers registered in onEnable ask for a tab through MenuItemOnClick. Select does the footer's
 * own share, which is to clear the toasts, switch layers, start a scene change and send an event,
 * before it calls the base class. Runs and settlement actions hide the bar; a loaded level or the
 * state None brings it back.
 */
#include "ui/navigation/footer_nav_menu.h"

#include "engine/canvas/canvas.h"
#include "framework/events/events.h"
#include "framework/loading/scene_manager.h"
#include "meta/flow/meta_game_state.h"
#include "progress/eras/casual_manager.h"
#include "run/flow/game_state.h"
#include "ui/backpack/nav_backpack_content.h"
#include "ui/toasts/slide_toasts.h"
#include "ui/toasts/toast_manager.h"
#include "ui/toasts/ui_new_era_toast.h"

namespace ys {

REGISTER(FooterNavMenu);

namespace {

// The check on the current scene keeps a tab from reloading its own scene: Home loads GameScene
// from MetaScene, but nothing while GameScene is current.
void changeScene(std::string_view from, std::string to) {
    const auto loader = SceneManager::instance();
    if (loader->CurrentScene() == from)
        loader->LoadScene(std::move(to), LoadingScreenType::Mini, SceneManager::TransitionType::Fading, 1);
}

} // namespace

void FooterNavMenu::fields(Fields& f) {
    BaseNavigationMenu::fields(f);
    f("_popupParents", _popupParents)("_toastParents", _toastParents);
}

void FooterNavMenu::onAwake() {
    _canvas = getComponentInParent<Canvas>();
}

void FooterNavMenu::onEnable() {
    addListener(Events::ON_GAME_STATE_CHANGED, [this](GameState state) {
        if (state == GameState::GamePlay) hideBar(NavigationMenuType::Home);
    });
    addListener(Events::LEVEL_LOADED, &FooterNavMenu::onLevelLoaded);
    addListener(Events::ON_META_GAME_STATE_CHANGED, &FooterNavMenu::onMetaGameStateChanged);
    addListener(Events::ON_TOAST_CLICK, &FooterNavMenu::onToastClick);
    addListener(Events::ON_NAVIGATION_MENU_SELECT,
                [this](NavigationMenuType menuType) { MenuItemOnClick(GetTabByType(menuType)); });
}

void FooterNavMenu::onLevelLoaded() {
    _root->setActive(true);
    if (const auto meta = GetTabByType(NavigationMenuType::Meta))
        meta->setState(CasualManager::IsMetaEnabled() ? NavigationMenuState::Normal : NavigationMenuState::Locked);
}

void FooterNavMenu::onMetaGameStateChanged(MetaGameState state) {
    // Checked before the bar is touched. With four members, 4 throws.
    if (state < MetaGameState::None || int(state) >= int(enumTable<MetaGameState>().members().size()))
        throw std::out_of_range("FooterNavMenu: unknown settlement state");
    if (state == MetaGameState::None)
        _root->setActive(true);
    else
        hideBar(NavigationMenuType::Meta);
    dispatchEvent(Events::ON_UPDATE_NAV_MENU_NOTIFY);
}

void FooterNavMenu::hideBar(NavigationMenuType scene) {
    // Without the bar, a page that was left open could never be closed again.
    const auto current = currentMenuItem();
    // A run that starts with Shop open first clicks Home and then hides the bar; with Home or Meta
    // current it only hides it.
    if (current && current->menuType() != NavigationMenuType::Home && current->menuType() != NavigationMenuType::Meta)
        MenuItemOnClick(GetTabByType(scene));
    _root->setActive(false);
}

void FooterNavMenu::onToastClick(Handle<UIBaseToast> toast) {
    if (toast.as<UINewEraToast>()) {
        const auto [tab, backpack] = GetTabByContent<NavBackpackContent>();
        // GetTabByContent fills both handles or neither, so this check covers the backpack as
        // well.
        if (!tab) return;
        MenuItemOnClick(tab);
        backpack->SelectTab(NavBackpackContent::equipmentsIndex);
    } else if (toast.as<UIFullMagazineToast>() || toast.as<UIReceiveAttackToast>()) {
        MenuItemOnClick(GetTabByType(NavigationMenuType::Meta));
    }
}

void FooterNavMenu::Select(Handle<FooterNavMenuItem> item) {
    if (const auto toasts = ToastManager::registeredInstance()) toasts->HideAllImmediately();
    if (!item) return;
    // Without a scene manager no layer or scene changes, but the selection still goes on.
    if (SceneManager::registeredInstance()) enter(item->menuType());
    dispatchEvent(Events::ON_NAVIGATION_MENU_TAB_SELECT, item);
    BaseNavigationMenu::Select(item);
}

void FooterNavMenu::enter(NavigationMenuType menuType) {
    using enum NavigationMenuType;
    if (menuType == Other) return;
    // Backpack turns both layers off, Home or Meta turns them on; Other has returned above and
    // leaves them as they were.
    for (const auto& layer : {_popupParents, _toastParents})
        if (layer) layer->setActive(menuType == Home || menuType == Meta);
    if (menuType == Home) changeScene("MetaScene", "GameScene");
    if (menuType == Meta && !CasualManager::IsMetaLocked()) changeScene("GameScene", "MetaScene");
}

Handle<FooterNavMenuItem> FooterNavMenu::GetTabByType(NavigationMenuType menuType) const {
    for (const auto& item : menuItems())
        if (item->menuType() == menuType) return item;
    return nullptr;
}

void FooterNavMenu::BringToFront() {
    // Only the first call stores the order. From 10 it goes to 999, and a second call must not
    // store 999, or ResetCanvasOrder could not bring back 10.
    if (!_tempSortingOrder) _tempSortingOrder = _canvas->sortingOrder();
    _canvas->setSortingOrder(999);
}

void FooterNavMenu::ResetCanvasOrder() {
    if (_tempSortingOrder) _canvas->setSortingOrder(*_tempSortingOrder);
}

} // namespace ys
