#pragma once

#include "engine/canvas/pointer.h"
#include "engine/core/signal.h"

namespace ys {

/// Passes the presses, releases and drags that reach its object on to listeners elsewhere.
class EventTrigger : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    Signal<const PointerEvent&> pointerDown, pointerUp, drag;

private:
    void onPointerDown(const PointerEvent& event) override { pointerDown(event); }
    void onPointerUp(const PointerEvent& event) override { pointerUp(event); }
    void onDrag(const PointerEvent& event) override { drag(event); }
};

} // namespace ys
