#pragma once

namespace ys {

/// What the player is doing in the settlement scene. None is the overview.
enum class MetaGameState {
    None,
    ReceivedAttacks,
    Build,
    MagazineLoader,
    SettlementSelection,
    SearchingOpponent,
    Fighting
};

/// The two sets of battle rules.
enum class MetaBattleVariation { Variation1, Variation2 };

} // namespace ys
