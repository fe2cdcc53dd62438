#include "engine/content/fields.h"
#include "meta/attacks/flag_controller.h"
#include "meta/attacks/ui_received_attacks_button.h"
#include "meta/battle/settlement_shield.h"
#include "meta/battle/ui_battle_button.h"
#include "meta/battle/ui_shield_effects.h"

namespace ys {

// Placeholder: each of these moves to its own class's file.
REGISTER(FlagController);
REGISTER(UIReceivedAttacksButton);
REGISTER(SettlementShieldController);
REGISTER(UIBattleButton);
REGISTER(UIShieldEffectController);

} // namespace ys
