#pragma once

#include "engine/scene/component.h"

namespace ys {

// Placeholder: has no domes.
class SettlementShieldController : public Component {};

} // namespace ys
