/*
 * Handles one tab of a navigation bar: its button, its notification icon and the page it opens. A
 * click is either passed to the handler set by the menu or, on a locked tab, may show a tool tip.
 * Opening a page activates it, lets its content fill itself and slides it in from the right;
 * closing slides it out to the left, then switches it off. Tabs without a page return empty
 * tweens.
 */
#include "ui/navigation/base_navigation_menu_item.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"
#include "engine/input/screen.h"
#include "engine/tween/canvas_tweens.h"
#include "framework/events/events.h"
#include "progress/eras/casual_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "ui/navigation/navigation_tool_tip.h"

namespace ys {

void NavMenuThemeData::fields(Fields& f) {
    f("state", state)("background", background)("icon", icon);
}

void BaseNavigationMenuItem::fields(Fields& f) {
    f("_menuType", _menuType)("_hasReachLevelToolTip", _hasReachLevelToolTip)("_lockedToolTip", _lockedToolTip);
    f("_tooltip", _tooltip)("_toolTipOffset", _toolTipOffset)("_button", _button);
    f("_backgroundImage", _backgroundImage)("_iconImage", _iconImage)("_notifyIcon", _notifyIcon);
    f("_contentTransform", _contentTransform)("_themeDatas", _themeDatas)("_state", _state);
}

void BaseNavigationMenuItem::onAwake() {
    if (_contentTransform) _navigationContent = _contentTransform->getComponent<INavigationContent>();
    // A tab set up as Locked stays locked.
    setStateUnlessLocked(NavigationMenuState::Normal);
}

void BaseNavigationMenuItem::onEnable() {
    addListener(Events::ON_UPDATE_NAV_MENU_NOTIFY, &BaseNavigationMenuItem::updateNotifyStatus);
    _button->onClick.add(this, &BaseNavigationMenuItem::OnButtonClicked);
}

void BaseNavigationMenuItem::onDisable() {
    removeAllListeners();
    _button->onClick.removeAll(this);
}

Vec3 BaseNavigationMenuItem::toolTipOffset() const {
    // The offset is laid out for a 1440 x 2960 screen: on 720 x 1480 x and y are halved, while z
    // is kept.
    return _toolTipOffset * Vec3(Screen::size() / Vec2(1440, 2960), 1);
}

void BaseNavigationMenuItem::OnButtonClicked() {
    if (_state == NavigationMenuState::Locked) {
        // A locked tab never reaches onClick; at most it shows the tool tip, and that needs both
        // conditions.
        if (_hasReachLevelToolTip && CasualManager::IsMetaEnabled()) _tooltip->show(_menuType);
    } else if (_state != NavigationMenuState::Deactive && onClick) {
        onClick();
    }
}

void BaseNavigationMenuItem::setStateUnlessLocked(NavigationMenuState state) {
    if (_state != NavigationMenuState::Locked) setState(state);
}

const NavMenuThemeData& BaseNavigationMenuItem::GetThemeData(NavigationMenuState state) const {
    const auto row = std::ranges::find(_themeDatas, state, &NavMenuThemeData::state);
    // Each state asked for here needs its own row in _themeDatas; there is no fallback theme.
    if (row == _themeDatas.end()) throw std::logic_error(object().name() + " has no theme for its state");
    return *row;
}

void BaseNavigationMenuItem::SetTheme(const NavMenuThemeData& theme) {
    if (_backgroundImage) _backgroundImage->setSprite(theme.background);
    if (_iconImage) _iconImage->setSprite(theme.icon);
}

void BaseNavigationMenuItem::updateNotifyStatus() {
    _notifyIcon->setActive(InventoryManager::hasNavMenuNotifyBy(_menuType));
}

void BaseNavigationMenuItem::ShowImmediately() {
    ShowContent().completeAndKill();
}

void BaseNavigationMenuItem::HideImmediately() {
    if (!_contentTransform) return;
    _contentTransform->setAnchoredPosition({Screen::width(), 0});
    // Runs OnContentHide even if the page was not open, as when the menu first sets up its items,
    // so content must cope with a hide that had no show before it.
    closePage();
}

Tween BaseNavigationMenuItem::ShowContent() {
    if (!_contentTransform) return {};
    _contentTransform->object().setActive(true);
    // The page is active by now, and its notification is still set, so the content can react to
    // it. The notification is cleared only afterwards, and the icon then follows.
    if (_navigationContent) _navigationContent->OnContentShow();
    InventoryManager::removeNavMenuNotifyFrom(_menuType);
    updateNotifyStatus();
    return slidePage(Screen::width(), 0);
}

Tween BaseNavigationMenuItem::HideContent() {
    if (!_contentTransform) return {};
    _contentTransform->object().setActive(true);
    // The page stays active while it slides; closePage runs when the tween completes, which also
    // happens early if the menu completes its sequence on the next click.
    return slidePage(0, -Screen::width()).link(this).onComplete([this] { closePage(); });
}

Tween BaseNavigationMenuItem::slidePage(float fromX, float toX) {
    // Linear and of one duration for both directions, so two pages sliding together stay exactly a
    // screen width apart: on a 1440 wide screen, halfway through, one is at 720 and the other at
    // -720.
    return tweenAnchoredPosition(*_contentTransform, {toX, 0}, TRANSITION_DURATION)
        .from(Vec2(fromX, 0))
        .ease(Ease::Linear);
}

void BaseNavigationMenuItem::closePage() {
    // The object is already off when OnContentHide runs.
    _contentTransform->object().setActive(false);
    if (_navigationContent) _navigationContent->OnContentHide();
}

} // namespace ys
