#pragma once

#include "engine/tween/tween.h"
#include "popups/base/base_rewarded_popup.h"

namespace ys {

class ShopThemeSO;
class UITabView;

/// The shop's catalogue in a window. Its tabs are built at the first showing, and it always opens on the first.
class ShopPopup : public BaseRewardedPopup {
public:
    using BasePopup::show;

    void fields(Fields& f) override;
    void show(Action onComplete, Action onSkipped) override;
    /// The index is clamped.
    void SelectTab(int tabIdx);

private:
    Handle<SceneObject> _windowObject;
    Handle<SceneObject> _tabsRoot;
    Handle<SceneObject> _contentsRoot;
    Handle<UITabView> _tabView;
    Handle<ShopThemeSO> _themeSo;
    Tween _tweener;
    bool _isInitialized = false;
};

} // namespace ys
