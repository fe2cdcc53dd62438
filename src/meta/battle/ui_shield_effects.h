#pragma once

#include "meta/flow/ui_panel.h"

namespace ys {

// Placeholder: these show nothing.
class UIShieldEffectController : public Component {};
class UIShieldBroke : public UIPanel {};
class UIShieldCollected : public UIPanel {};

} // namespace ys
