#pragma once

#include "meta/battle/meta_battle_reward.h"
#include "meta/flow/ui_panel.h"

namespace ys {

class Button;
class UIBattleTypeShower;
class UILootBox;
class UIMetaPlayerStats;
class UIToggleable;

/// How a battle ended and what it brought. The banner, the loot and the way out come in one after the other.
class UIBattleResultPanel : public UIPanel {
public:
    void fields(Fields& f) override;

    /// Forgets the last battle.
    UIBattleResultPanel& Builder();
    UIBattleResultPanel& InitBattleTypeShower(BattleType battleType, bool isWin);
    UIBattleResultPanel& SetOpponentBar(const LeagueUserItem& opponent);
    UIBattleResultPanel& AddRewardItem(const MetaBattleReward& reward);
    UIBattleResultPanel& SetCurrencies(float metaCurrency, float money);

private:
    void onAwake() override;
    void OnShow() override { startOnce(reveal()); }
    Routine reveal();

    Handle<UIToggleable> _bodyToggleable, _footerToggleable;
    Handle<UIBattleTypeShower> _battleTypeShower;
    Handle<UIMetaPlayerStats> _opponentStats;
    Handle<UILootBox> _lootBox;
    Handle<Button> _continueButton;
};

} // namespace ys
