#pragma once

#include "framework/util/ranged_float.h"
#include "meta/flow/ui_panel.h"
#include "progress/settlement/meta_types.h"

namespace ys {

class DataSO;
class Image;
class InventorySO;
class MetaSO;
class RectTransform;
class UIMetaPlayerStats;
class UIToggleable;

/// Pretends to search for an opponent, shows the two face to face, and sets the battle up behind that picture.
class UISearchOpponentPanel : public UIPanel {
public:
    void fields(Fields& f) override;
    std::optional<MetaGameState> shownIn() const override { return MetaGameState::SearchingOpponent; }

    /// Set it before the panel is shown to fight this one, without a search.
    std::optional<MetaBattlePlayerData> OpponentData;

    /// Hides every part of the picture at once.
    UISearchOpponentPanel& Builder();
    UISearchOpponentPanel& SetPlayerBar(int avatarId, std::string_view playerName, int leagueId);
    UISearchOpponentPanel& SetOpponentBar(int avatarId, std::string_view playerName, int leagueId);
    /// The player's side covers the screen, or draws back to uncover the opponent's.
    Tween ToggleVsBackground(bool toggle, float duration);
    // Each shows its part, or hides it.
    Sequence ToggleVsText(bool toggle, float duration);
    Sequence ToggleSearchOpponentParent(bool toggle, float duration);
    Sequence TogglePlayerBar(bool toggle, float duration);
    Sequence ToggleOpponentBar(bool toggle, float duration);

private:
    void OnShow() override;
    void onUpdate() override;
    Routine search();

    Handle<DataSO> _dataSo;
    Handle<MetaSO> _metaSo;
    Handle<InventorySO> _inventorySo;
    Handle<RectTransform> _vsBackground;
    Handle<Image> _pattern;
    Handle<UIToggleable> _searchOpponentParent;
    Handle<UIToggleable> _vsText;
    Handle<UIMetaPlayerStats> metaPlayerStats, opponentStats;
    RangedFloat _randomWait; // seconds
    Vec2 _patternSpeed;      // pictures a second
};

} // namespace ys
