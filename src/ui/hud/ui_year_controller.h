#pragma once

#include "engine/scene/component.h"

namespace ys {

// Placeholder: shows nothing.
class UIYearController : public Component {
public:
    void bindScreenTarget(Handle<SceneObject>) {}
    void update() {}

    int targetYears = 0;
};

} // namespace ys
