/*
 * Passes a click on to the listeners of any button and then to the button's own, unless the button
 * or a group above it is locked.
 */
#include "engine/canvas/button.h"

#include "engine/content/registry.h"
#include "engine/core/engine.h"

namespace ys {

REGISTER(Button);

namespace {
struct ButtonClicks final : System {
    Signal<Button&> signal;
};
} // namespace

Signal<Button&>& Button::anyClicked() {
    return systemOf<ButtonClicks>().signal;
}

void Button::onPointerClick(const PointerEvent&) {
    if (!isInteractable()) return;
    anyClicked()(*this);
    onClick();
}

} // namespace ys
