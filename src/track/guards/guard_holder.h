#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace ys {

class GuardObject;

// Placeholder: creates no guard.
class GuardHolder : public Component {
public:
    Signal<> onDead;
    Signal<GuardObject&> onCreateGuard;
};

} // namespace ys
