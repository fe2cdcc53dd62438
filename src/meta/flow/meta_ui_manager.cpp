/*
 * Answers every change of the settlement scene's state by fading out both groups of panels,
 * switching the overlay layers and fading in the main panel that belongs to the new state.
 * Initialize has to run before the first change arrives: until it copies the two lists of panels
 * into the controls, these are empty and would neither hide nor show anything.
 */
#include "meta/flow/meta_ui_manager.h"

#include "engine/content/fields.h"
#include "framework/events/events.h"
#include "meta/battle/ui_shield_effects.h"
#include "meta/building/ui_currency_box.h"
#include "meta/effects/ui_custom_animations_shower.h"
#include "meta/widgets/ui_popover.h"

namespace ys {

REGISTER(MetaUIManager);

void MetaUIManager::fields(Fields& f) {
    f("_currencyBoxController", _currencyBoxController)("_popoverController", _popoverController);
    f("_shieldEffectController", _shieldEffectController)("_customAnimationsShower", _customAnimationsShower);
    f("_metaCurrencyCounter", _metaCurrencyCounter)("_panels", _panels)("_popups", _popups);
}

void MetaUIManager::Initialize() {
    _mainPanelsControl = PanelControl(_panels);
    _popupsControl = PanelControl(_popups);
    _mainPanelsControl.HidePanelsImmediately();
    _popupsControl.HidePanelsImmediately();
}

void MetaUIManager::onEnable() {
    addListener(Events::ON_META_GAME_STATE_CHANGED, &MetaUIManager::onStateChanged);
}

void MetaUIManager::onStateChanged(MetaGameState state) {
    using enum MetaGameState;
    if (state < None || state > Fighting) throw std::out_of_range("[MetaUIManager] there is no such state");
    // This also starts a fade-out on the panel about to be shown, so showPanelOf must come last:
    // its fade-in replaces that fade-out.
    _mainPanelsControl.HidePanels();
    _popupsControl.HidePanels();
    const bool underFire = state == ReceivedAttacks || state == Fighting;
    _currencyBoxController->object().setActive(state == None || state == Build || state == SettlementSelection);
    _shieldEffectController->object().setActive(underFire);
    _popoverController->object().setActive(underFire);
    _metaCurrencyCounter->setActive(state != Build);
    _mainPanelsControl.showPanelOf(state);
}

} // namespace ys
