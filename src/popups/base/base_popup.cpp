/*
 * Carries one showing of a popup from show to hide. Showing stores the two callbacks, raises the
 * popup above its siblings and switches on content and blocker; hiding switches them off, then
 * runs at most one callback and announces the close. A level load arrives through a listener that
 * is registered only while the component is enabled, and the base reset conceals the popup without
 * touching the stored callbacks.
 */
#include "popups/base/base_popup.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "framework/crash/crash_report_proxy.h"
#include "popups/conditions/condition_control.h"
#include "progress/inventory/inventory_manager.h"

namespace ys {

REGISTER(BasePopup);

void BasePopup::fields(Fields& f) {
    f("_popupType", _popupType)("_container", _container)("_transparent", _transparent);
}

void BasePopup::onAwake() {
    _conditionControl = getComponentInChildren<ConditionControl>();
    if (_transparent) _transparent->setEnabled(false);
    if (!_container) return;
    _container->setActive(true); // wakes the content once
    _container->setActive(false);
}

void BasePopup::onEnable() {
    addListener(Events::LEVEL_LOADED, &BasePopup::initialize);
}

void BasePopup::onDisable() {
    removeListener(Events::LEVEL_LOADED, &BasePopup::initialize);
}

void BasePopup::initialize() {
    isActive = false;
    conceal();
}

void BasePopup::show(bool /*animated*/, Action onComplete, Action onSkipped) {
    show(std::move(onComplete), std::move(onSkipped));
}

void BasePopup::show(Action onComplete, Action onSkipped) {
    _isShown = isActive = true;
    CrashReportProxy::SetCustomKey(CrashReportProxy::CustomKey::OpenedPopup, enumName(_popupType));
    dispatchEvent(Events::POPUP_DISPLAYED, getAddtionalOpenEventData());
    _onComplete = std::move(onComplete);
    _onSkipped = std::move(onSkipped);
    object().setAsLastSibling();
    if (_container) _container->setActive(true);
    if (_transparent) _transparent->setEnabled(true);
}

void BasePopup::hide(BasePopupCloseReason reason) {
    using enum BasePopupCloseReason;
    isActive = false;
    conceal();
    // Both callbacks are taken out before one runs, so a callback that shows this popup again
    // stores new ones that stay, and a repeated hide finds none to run.
    const Action onComplete = std::exchange(_onComplete, {});
    const Action onSkipped = std::exchange(_onSkipped, {});
    if (reason == INITIALIZE) return;

    if (reason == SKIPPED || reason == WATCHED_ADS || reason == SKIP_IT)
        InventoryManager::setOfferedPopupAsShowedBefore(_popupType);
    const Action& callback = reason == SKIPPED ? onSkipped : onComplete;
    if (callback && reason != NOT_NEEDED_ANYMORE) callback();
    // Goes out after the callback: if that opens the next popup, its POPUP_DISPLAYED is dispatched
    // before this POPUP_CLOSED.
    dispatchEvent(Events::POPUP_CLOSED, getAddtionalCloseEventData(reason));
}

void BasePopup::conceal() {
    if (!_container || !_transparent) {
        CrashReportProxy::Log("[" + typeName(typeid(*this)) + "::hide] _container or _transparent is null!");
        if (_isShown) CrashReportProxy::SetCustomKey(CrashReportProxy::CustomKey::DismissedPopup, enumName(_popupType));
        return;
    }
    _container->setActive(false);
    _transparent->setEnabled(false);
    _isShown = false;
}

} // namespace ys
