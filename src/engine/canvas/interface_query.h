#pragma once

#include "engine/scene/component.h"

namespace ys {

/// What a player sees and can touch now. Rectangles are in screen units from the bottom left, cut to what is in view.
struct InterfaceView {
    struct Label {
        Handle<SceneObject> object;
        std::string text; // without markup
        Rect rect;
    };
    /// Something that a tap at the centre of `rect` would reach.
    struct Target {
        Handle<SceneObject> object;
        Rect rect;
        std::vector<std::string> texts;
    };

    std::vector<Label> texts;
    std::vector<Target> buttons;
};

InterfaceView queryInterface();

} // namespace ys
