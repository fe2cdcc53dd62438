#pragma once

#include "engine/scene/component.h"

namespace ys {

/// Restarts the particles of its object when it first appears, and twice more while the screen around it settles.
class UIParticleFixer : public Component {
    void onStart() override;
};

} // namespace ys
