#pragma once

#include "ui/navigation/base_navigation_menu.h"
#include "ui/navigation/footer_nav_menu_item.h"

namespace ys {

class Canvas;
class UIBaseToast;
enum class MetaGameState;

/// The tab bar of both scenes. Home and Meta are those scenes; the other tabs are pages, over which no popup or toast
/// is shown.
class FooterNavMenu : public BaseNavigationMenu<FooterNavMenuItem> {
public:
    void fields(Fields& f) override;

    Handle<FooterNavMenuItem> GetTabByType(NavigationMenuType menuType) const;
    /// The first tab whose page is a T, and that page.
    template <class T>
    std::pair<Handle<FooterNavMenuItem>, Handle<T>> GetTabByContent() const {
        for (const auto& item : menuItems())
            if (const auto page = item->navigationContent().template as<T>()) return {item, page};
        return {};
    }
    void BringToFront();
    void ResetCanvasOrder();

private:
    // The first selection empties the toast queue, so it must come before the level's start fills it.
    int executionOrder() const override { return -1000; }
    void onAwake() override;
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void Select(Handle<FooterNavMenuItem> item) override;
    void enter(NavigationMenuType menuType);
    /// While a run or a settlement action is under way; an open page gives way to that scene's tab.
    void hideBar(NavigationMenuType scene);
    void onLevelLoaded();
    void onMetaGameStateChanged(MetaGameState state);
    void onToastClick(Handle<UIBaseToast> toast);

    Handle<SceneObject> _popupParents, _toastParents;
    Handle<Canvas> _canvas;
    std::optional<int> _tempSortingOrder;
};

} // namespace ys
