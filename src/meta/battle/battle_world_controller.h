#pragma once

#include "framework/singletons/singleton.h"
#include "progress/settlement/player_packs.h"

namespace ys {

// Placeholder: there are no battles.
class BattleWorldController : public BaseSingleton<BattleWorldController> {
public:
    void SelectEmoji(const EmojiPackSO::EmojiData&) {}

    MetaBattlePlayerData OpponentPlayerData;
};

} // namespace ys
