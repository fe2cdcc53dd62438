#pragma once

#include "engine/scene/component.h"

namespace ys {

// Placeholder: only what the boss stage sets.
class GuardObject : public Component {
public:
    float MoneyValue = 0;
};

} // namespace ys
