#pragma once

#include "engine/scene/component.h"

namespace ys {

/// A label that flies to a target with a number, growing on its way, and then goes.
class DoorNumberHandler : public Component {
public:
    void setTarget(float value, const SceneObject& target);
};

} // namespace ys
