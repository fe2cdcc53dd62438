#pragma once

#include "engine/scene/component.h"

namespace ys {

// Placeholder: has no flags.
class FlagController : public Component {
public:
    void HideFlags(float /*duration*/) {}
};

} // namespace ys
