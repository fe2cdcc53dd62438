/*
 * Connects two buttons to popups: one closes the popup it is given, the other opens the calendar
 * and is shown only where the calendar is enabled.
 */
#include "ui/buttons/popup_buttons.h"

#include "engine/canvas/button.h"
#include "engine/content/fields.h"
#include "framework/events/events.h"
#include "popups/base/base_popup.h"
#include "popups/base/popup_manager.h"
#include "progress/calendar/calendar_manager.h"
#include "run/flow/game_state.h"

namespace ys {

REGISTER(UIPopupCloseButton);
REGISTER(UICalenderButton);

void UIPopupCloseButton::fields(Fields& f) {
    f("_popup", _popup);
}

void UIPopupCloseButton::onAwake() {
    getComponent<Button>()->onClick.add(this, [this] {
        // The hide request comes before onClick, so onClick runs with the closing already asked
        // for.
        _popup->hide(BasePopupCloseReason::PLAYER_CLOSE);
        onClick();
    });
}

void UICalenderButton::fields(Fields& f) {
    f("_button", _button);
}

void UICalenderButton::onEnable() {
    _button->onClick.add(this, [] {
        // Without a calendar popup the click does nothing.
        if (const auto popup = PopupManager::GetPopup(PopupType::Calendar)) popup->show({}, {});
    });
    addListener(Events::ON_GAME_STATE_CHANGED, [this](GameState state) {
        // This only hides the button; returning to another state does not show it again here.
        if (state == GameState::GamePlay) _button->object().setActive(false);
    });
}

void UICalenderButton::onDisable() {
    if (_button) _button->onClick.removeAll(this);
    removeAllListeners();
}

void UICalenderButton::onStart() {
    const auto calendar = CalendarManager::instance();
    // A missing calendar manager counts as disabled.
    _button->object().setActive(calendar && calendar->IsEnabled());
}

} // namespace ys
