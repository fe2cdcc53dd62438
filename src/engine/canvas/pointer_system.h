#pragma once

#include "engine/canvas/pointer.h"
#include "engine/core/engine.h"

#include <map>

namespace ys {

struct Touch;

/// Turns the frame's touches into pointer events.
class PointerSystem final : public System {
public:
    void run(Phase phase) override;
    bool isOverInterface(int fingerId) const;

    bool enabled = true;

private:
    struct Finger {
        PointerEvent event;
        Handle<SceneObject> release, click, drag;
        /// As it was before the handlers of a press or a release changed the interface.
        std::optional<bool> wasOver;
        bool lifted = false;
    };

    void press(Finger& finger, const Touch& touch);
    void move(Finger& finger);
    void beginDrag(Finger& finger, Vec2 travelled);
    void lift(Finger& finger, bool cancelled);

    std::map<int, Finger> _fingers;
};

} // namespace ys
