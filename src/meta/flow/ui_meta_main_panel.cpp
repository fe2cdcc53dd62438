/*
 * Fills the overview panel at each showing: OnShow reads the saved attacks, bullets, avatar and
 * score, then the current settlement, and pushes them into the widgets. Nothing here listens for
 * changes, so a value that changes in between reaches its widget at the next showing. The attack
 * badge is the exception, as it is refreshed after the attack list opens too. The two buttons
 * wired here lead on either through the game state or straight to a pop-up.
 */
#include "engine/canvas/button.h"
#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "meta/attacks/ui_received_attacks_button.h"
#include "meta/battle/ui_battle_button.h"
#include "meta/flow/meta_game_manager.h"
#include "meta/flow/ui_panel.h"
#include "meta/players/player_widgets.h"
#include "meta/widgets/ui_partable_progress_bar.h"
#include "meta/world/settlement.h"
#include "meta/world/world_manager.h"
#include "progress/records/inventory_so.h"
#include "progress/settlement/meta_so.h"
#include "ui/widgets/ui_formatable_text.h"

namespace ys {

/// The overview: who the player is, how far the settlement has come, and the ways into a battle.
class UIMetaMainPanel : public UIPanel {
public:
    void fields(Fields& f) override {
        UIPanel::fields(f);
        f("_metaSo", _metaSo)("_inventorySo", _inventorySo)("_playerAvatar", _playerAvatar);
        f("_starValueTextObject", _starValueTextObject)("_settlementSelectorButton", _settlementSelectorButton);
        f("_settlementTitleObject", _settlementTitleObject)("_settlementProgressBar", _settlementProgressBar);
        f("_battleButton", _battleButton)("_receivedAttacksButton", _receivedAttacksButton);
        f("_receivedAttackListPopup", _receivedAttackListPopup);
    }

    // None is a real state here. It differs from the empty optional with which a pop-up says that
    // it belongs to no state.
    std::optional<MetaGameState> shownIn() const override { return MetaGameState::None; }

private:
    void onAwake() override {
        _settlementSelectorButton->onClick.add(this, &UIMetaMainPanel::OnSettlementSelectorButtonClick);
        _receivedAttacksButton->onClick.add(this, &UIMetaMainPanel::OnReceivedAttacksButton);
    }

    void OnShow() override {
        // The button stays as long as attacks are recorded at all; whether its badge is lit
        // depends on GetNewAttacksCount alone.
        _receivedAttacksButton->object().setActive(!_metaSo->receivedAttackSaveDatas.empty());
        RefreshReceivedAttacksBadge();
        // The two kinds count together: no normal bullet and one rocket make 0 + 1 = 1, which is
        // enough to keep the battle button active.
        const int bullets = _metaSo->GetBulletCount(MetaMagazineBulletType::Normal) +
                            _metaSo->GetBulletCount(MetaMagazineBulletType::Rocket);
        _battleButton->setState(bullets > 0 ? DefaultButtonState::Active : DefaultButtonState::Deactive);
        _playerAvatar->SetAvatar(_metaSo->avatarId);
        _starValueTextObject->SetTextValues(_inventorySo->leaderboardScore);

        const auto world = WorldManager::instance();
        const auto settlement = world->GetCurrentSettlement();
        _settlementTitleObject->setText(world->numberedTitle(world->CurrentSettlementId()));
        // The current settlement may be another than at the last showing, so the number of areas
        // is handed over again along with the progress.
        _settlementProgressBar->SetProgressBarCount(int(settlement->Areas().size()));
        _settlementProgressBar->setProgress(settlement->Progress());
    }

    void RefreshReceivedAttacksBadge() {
        const int count = _metaSo->GetNewAttacksCount();
        _receivedAttacksButton->setIsAnyNew(count > 0);
        if (count > 0) _receivedAttacksButton->setBadgeText(toText(count));
    }

    void OnSettlementSelectorButtonClick() {
        MetaGameManager::instance()->setState(MetaGameState::SettlementSelection);
    }

    void OnReceivedAttacksButton() {
        // FadeIn calls the pop-up's OnShow before it returns, so the badge is refreshed after
        // whatever that has changed in the saved attacks.
        _receivedAttackListPopup->FadeIn();
        RefreshReceivedAttacksBadge();
    }

    Handle<MetaSO> _metaSo;
    Handle<InventorySO> _inventorySo;
    Handle<UIPlayerAvatar> _playerAvatar;
    Handle<UIFormatableText> _starValueTextObject;
    Handle<Button> _settlementSelectorButton;
    Handle<Text> _settlementTitleObject;
    Handle<UIPartableProgressBar> _settlementProgressBar;
    Handle<UIBattleButton> _battleButton;
    Handle<UIReceivedAttacksButton> _receivedAttacksButton;
    Handle<UIPanel> _receivedAttackListPopup;
};

REGISTER(UIMetaMainPanel);

} // namespace ys
