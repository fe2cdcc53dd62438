#pragma once

#include "engine/core/signal.h"
#include "framework/events/behaviour.h"

namespace ys {

class BasePopup;
class Button;

/// Closes a popup as the player's own choice.
class UIPopupCloseButton : public Component {
public:
    void fields(Fields& f) override;

    Signal<> onClick;

private:
    void onAwake() override;

    Handle<BasePopup> _popup;
};

/// Opens the calendar from the start menu. It is there only while the calendar is enabled, and only before the run.
class UICalenderButton : public Behaviour {
public:
    void fields(Fields& f) override;

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

    Handle<Button> _button;
};

} // namespace ys
