#pragma once

#include "framework/events/behaviour.h"

namespace ys {

// Placeholder: does nothing.
class PlayerController : public Behaviour {};

} // namespace ys
