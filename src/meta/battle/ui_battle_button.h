#pragma once

#include "ui/widgets/base_state_behaviour.h"

namespace ys {

// Placeholder: starts no battle.
class UIBattleButton : public BaseStateBehaviour<DefaultButtonState> {};

} // namespace ys
