#pragma once

#include "framework/singletons/singleton.h"
#include "meta/flow/ui_panel.h"

namespace ys {

class UICurrencyBoxController;
class UICustomAnimationsShower;
class UIPopoverController;
class UIShieldEffectController;

/// Shows the one panel, and the overlay layers, that belong to the settlement scene's state.
class MetaUIManager : public BaseSingleton<MetaUIManager> {
public:
    void fields(Fields& f) override;
    /// Hides every panel and pop-up at once.
    void Initialize();

    Handle<UICurrencyBoxController> CurrencyBoxController() const { return _currencyBoxController; }
    Handle<UIPopoverController> PopoverController() const { return _popoverController; }
    Handle<UIShieldEffectController> ShieldEffectController() const { return _shieldEffectController; }
    Handle<UICustomAnimationsShower> CustomAnimationsShower() const { return _customAnimationsShower; }
    const PanelControl& MainPanelsControl() const { return _mainPanelsControl; }
    const PanelControl& PopupsControl() const { return _popupsControl; }

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onStateChanged(MetaGameState state);

    Handle<UICurrencyBoxController> _currencyBoxController;
    Handle<UIPopoverController> _popoverController;
    Handle<UIShieldEffectController> _shieldEffectController;
    Handle<UICustomAnimationsShower> _customAnimationsShower;
    Handle<SceneObject> _metaCurrencyCounter; // hidden beside the build panel, which shows the balance itself
    std::vector<Handle<UIPanel>> _panels;
    std::vector<Handle<UIPanel>> _popups;
    PanelControl _mainPanelsControl;
    PanelControl _popupsControl;
};

} // namespace ys
