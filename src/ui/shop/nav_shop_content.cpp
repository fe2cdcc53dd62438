/*
 * Builds the shop's tabs from the shop data when the page is first shown and again after a
 * NewOfferSystem popup is displayed; other showings reuse the tabs already there.
 */
#include "ui/shop/nav_shop_content.h"

#include "engine/content/fields.h"
#include "popups/base/popup_events.h"
#include "progress/shop/shop_manager.h"
#include "ui/shop/shop_tabs.h"

namespace ys {

REGISTER(NavShopContent);

void NavShopContent::fields(Fields& f) {
    f("_tabsRoot", _tabsRoot)("_contentsRoot", _contentsRoot)("_tabView", _tabView)("_themeSo", _themeSo);
}

void NavShopContent::onEnable() {
    addListener(Events::POPUP_DISPLAYED, &NavShopContent::onPopupDisplayed);
}

void NavShopContent::OnContentShow() {
    if (!_isInitialized) build();
}

void NavShopContent::build() {
    // The old tabs go first, or a rebuild would double them.
    _tabView->DestroyTabs();
    for (const auto& tab : buildShopTabs(ShopManager::instance()->JsonData(), *_themeSo, *_tabsRoot, *_contentsRoot))
        _tabView->CreateTab(tab);
    _tabView->SelectTab(0);
    _isInitialized = true;
}

void NavShopContent::onPopupDisplayed(const BasePopupOpenEventData& popup) {
    if (popup.popupType != PopupType::NewOfferSystem) return;
    delayedCall(this, 0, [this] {
        // build ends on tab 0, so the index is read before it: a player on tab 2 is put back on
        // tab 2.
        const int selected = _tabView->SelectedTabIdx();
        build();
        _tabView->SelectTab(selected);
    });
}

} // namespace ys
