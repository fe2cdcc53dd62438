#pragma once

#include "framework/events/behaviour.h"
#include "ui/navigation/navigation_content.h"

namespace ys {

class ShopThemeSO;
class UITabView;

/// The footer's shop page. It is built when first shown, and again when an offer opens over it.
class NavShopContent : public Behaviour, public INavigationContent {
public:
    void fields(Fields& f) override;
    void OnContentShow() override;

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onPopupDisplayed(const BasePopupOpenEventData& popup);
    void build();

    Handle<SceneObject> _tabsRoot;
    Handle<SceneObject> _contentsRoot;
    Handle<UITabView> _tabView;
    Handle<ShopThemeSO> _themeSo;
    bool _isInitialized = false;
};

} // namespace ys
