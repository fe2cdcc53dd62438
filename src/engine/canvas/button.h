#pragma once

#include "engine/canvas/control.h"

namespace ys {

/// A control that is clicked.
class Button : public Control, public PointerClickHandler {
public:
    void onPointerClick(const PointerEvent& event) override;

    /// Every click of any button, before the button's own listeners: for the click's sound.
    static Signal<Button&>& anyClicked();

    Signal<> onClick;
};

} // namespace ys
