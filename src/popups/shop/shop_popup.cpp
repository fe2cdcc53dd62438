/*
 * Opens the shop window, building its tabs from the catalogue and theme at the first showing and
 * springing it in each time.
 */
#include "popups/shop/shop_popup.h"

#include "engine/content/fields.h"
#include "engine/tween/transform_tweens.h"
#include "progress/shop/shop_manager.h"
#include "ui/shop/shop_tabs.h"

namespace ys {

REGISTER(ShopPopup);

void ShopPopup::fields(Fields& f) {
    BaseRewardedPopup::fields(f);
    f("_windowObject", _windowObject)("_tabsRoot", _tabsRoot)("_contentsRoot", _contentsRoot);
    f("_tabView", _tabView)("_themeSo", _themeSo);
}

void ShopPopup::show(Action onComplete, Action onSkipped) {
    BaseRewardedPopup::show(std::move(onComplete), std::move(onSkipped));
    _tweener.completeAndKill();
    // The exchange sets the flag as it tests it, so later showings reuse the tabs and do not pick
    // up a changed catalogue.
    if (!std::exchange(_isInitialized, true)) {
        const ShopJsonData& catalogue = ShopManager::instance()->JsonData();
        for (const auto& tab : buildShopTabs(catalogue, *_themeSo, *_tabsRoot, *_contentsRoot))
            _tabView->CreateTab(tab);
    }
    SelectTab(0);
    _tweener = tweenScale(*_windowObject, 1, 0.15f).from(Vec3(0)).ease(Ease::OutBack);
}

void ShopPopup::SelectTab(int tabIdx) {
    _tabView->SelectTab(tabIdx);
}

} // namespace ys
