#pragma once

#include "engine/scene/component.h"

namespace ys {

/// One finger on the interface. Positions are in screen units, y up.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta; // since the last frame
    Vec2 pressPosition;
    /// The topmost target under the finger when it went down.
    Handle<SceneObject> pressed;
    bool dragging = false;
};

// An event goes to the topmost target and bubbles up to the first object with an enabled component that implements its
// interface. The release goes to whoever was told of the press, or else to the first that listens for releases.

class PointerDownHandler {
public:
    virtual void onPointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

class PointerUpHandler {
public:
    /// Also when the touch is cancelled, or when another object takes it as a drag.
    virtual void onPointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

class PointerClickHandler {
public:
    /// The finger went down and up on it.
    virtual void onPointerClick(const PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

class DragHandler {
public:
    /// Asked when the finger has first travelled far enough. A refused drag bubbles on.
    virtual bool acceptsDrag(Vec2 /*travelled*/) const { return true; }
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

namespace Pointer {

/// Whether that finger is over a touch target. Right from its first frame to its last; false for an unknown finger.
bool isOverInterface(int fingerId = 0);
/// The touch targets at a point of the screen, topmost first.
std::vector<Handle<SceneObject>> raycastAll(Vec2 point);
Handle<SceneObject> raycast(Vec2 point);
/// The object that a click on `target` bubbles to.
Handle<SceneObject> clickHandlerOf(SceneObject* target);
/// Delivers a click as if `target` had been tapped.
void click(SceneObject& target, const PointerEvent& event = {});
/// While off, touches reach no handler.
void setEnabled(bool enabled);

} // namespace Pointer
} // namespace ys
