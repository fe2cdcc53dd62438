/*
 * Ties the buttons of one admin page to changes of the settlement record and shows the result as
 * text. onAwake looks each button up by name and gives it a command followed by a refresh, so the
 * commands themselves need not touch the texts. onEnable refreshes too, which picks up whatever
 * changed while the page was hidden. The simulated attacks share one helper that draws a random
 * opponent.
 */
#include "devtools/panel_buttons.h"
#include "engine/canvas/input_field.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "platform/device_clock.h"
#include "progress/eras/casual_manager.h"
#include "progress/settlement/meta_so.h"
#include "ui/widgets/ui_formatable_text.h"

namespace ys {

/// The admin panel's page that shows and edits the settlement record. What the record does not save by itself reaches
/// the file with the next save. It sits on its own container, so that it refreshes whenever that is shown.
class MetaPanel : public Component {
public:
    void fields(Fields& f) override {
        f("_metaSo", _metaSo)("_adminContainer", _adminContainer)("_metaContainer", _metaContainer);
        f("_metaCurrencyNumberInput", _metaCurrencyNumberInput)("_metaCurrencyText", _metaCurrencyText);
        f("_magazineCountsText", _magazineCountsText)("_shieldCountText", _shieldCountText);
        f("_lastPlayText", _lastPlayText);
    }

    void OnClick_MetaCurrencyApply() {
        // Text that does not parse as a number leaves the balance as it was. The number replaces
        // the balance and is not added to it.
        if (const auto balance = parseInt(_metaCurrencyNumberInput->text())) _metaSo->setCurrency(*balance);
    }
    void OnClick_AddBullet() { _metaSo->AddBullet(MetaMagazineBulletType::Normal); }
    void OnClick_AddRocket() { _metaSo->AddBullet(MetaMagazineBulletType::Rocket); }
    // Empties the magazine first, so that the one bullet added for each slot does not come on top
    // of those already loaded.
    void OnClick_FillMagazineRandomly() {
        OnClick_ClearMagazineBullets();
        for (int slot = 0; slot < MetaSO::magazineSlots; ++slot)
            _metaSo->AddBullet(Random::range(0, 2) ? MetaMagazineBulletType::Rocket : MetaMagazineBulletType::Normal);
    }
    // Stops at maxShields, as OnClick_RemoveShield stops at 0, so repeated clicks cannot leave
    // that range.
    void OnClick_AddShield() {
        _metaSo->currentShieldCount = std::min(_metaSo->currentShieldCount + 1, MetaSO::maxShields);
    }
    void OnClick_RemoveShield() { _metaSo->currentShieldCount = std::max(_metaSo->currentShieldCount - 1, 0); }
    // The two simulated attacks use fixed pairs: a successful one is a Revenge, a failed one a
    // CounterAttack.
    void OnClick_ReceiveSuccessAttack() { receiveAttack(BattleType::Revenge, MetaAttackType::Success); }
    void OnClick_ReceiveFailedAttack() { receiveAttack(BattleType::CounterAttack, MetaAttackType::Failed); }
    void OnClick_ClearMagazineBullets() { _metaSo->magazineSaveDatas.clear(); }
    // The current id goes back to 0 together with the list, so that it does not point at a
    // settlement whose data has just been cleared.
    void OnClick_ClearSettlementData() {
        _metaSo->currentSettlementId = 0;
        _metaSo->settlementSaveDatas.clear();
    }
    void OnClick_ClearReceivedAttacks() { _metaSo->receivedAttackSaveDatas.clear(); }
    void ShowAdminPanel() {
        _adminContainer->setActive(true);
        _metaContainer->setActive(false);
    }

private:
    void onAwake() override;
    void onEnable() override { refresh(); }
    void refresh();
    void receiveAttack(BattleType battleType, MetaAttackType attackType);

    Handle<MetaSO> _metaSo;
    Handle<SceneObject> _adminContainer, _metaContainer;
    Handle<InputField> _metaCurrencyNumberInput;
    Handle<UIFormatableText> _metaCurrencyText, _magazineCountsText, _shieldCountText, _lastPlayText;
};

REGISTER(MetaPanel);

void MetaPanel::onAwake() {
    // Each name must match a button below _metaContainer. clicksOf throws for one that is missing,
    // so a renamed button shows up when the panel wakes and not at the first click.
    static constexpr std::pair<std::string_view, void (MetaPanel::*)()> commands[] = {
        {"ApplyCurrency", &MetaPanel::OnClick_MetaCurrencyApply},
        {"AddBullet", &MetaPanel::OnClick_AddBullet},
        {"AddRocket", &MetaPanel::OnClick_AddRocket},
        {"FillMagazine", &MetaPanel::OnClick_FillMagazineRandomly},
        {"AddShield", &MetaPanel::OnClick_AddShield},
        {"RemoveShield", &MetaPanel::OnClick_RemoveShield},
        {"SuccessAttack", &MetaPanel::OnClick_ReceiveSuccessAttack},
        {"FailedAttack", &MetaPanel::OnClick_ReceiveFailedAttack},
        {"ClearMagazine", &MetaPanel::OnClick_ClearMagazineBullets},
        {"ClearSettlements", &MetaPanel::OnClick_ClearSettlementData},
        {"ClearAttacks", &MetaPanel::OnClick_ClearReceivedAttacks},
        {"CloseButton", &MetaPanel::ShowAdminPanel},
    };
    for (const auto& [name, command] : commands) {
        Signal<>& clicks = clicksOf(*_metaContainer, name);
        clicks.add(this, command);
        // Added after the command, since the texts are to show the record as the command leaves
        // it. A new entry in the table gets this refresh as well.
        clicks.add(this, &MetaPanel::refresh);
    }
}

void MetaPanel::refresh() {
    _metaCurrencyText->SetTextValues(_metaSo->currentMetaCurrency);
    _shieldCountText->SetTextValues(_metaSo->currentShieldCount);
    _magazineCountsText->SetTextValues(_metaSo->GetBulletCount(MetaMagazineBulletType::Normal),
                                       _metaSo->GetBulletCount(MetaMagazineBulletType::Rocket));
    // The time away is worked out at each refresh and does not tick on while the page stays open.
    const TimeSpan away = DeviceClock::now() - DateTime{_metaSo->lastPlayTimestamp};
    _lastPlayText->SetTextValues(formatText(R"({0:hh\:mm\:ss} ago)", away));
}

// The opponent is held by value, so setting its battle type here changes only this attack.
void MetaPanel::receiveAttack(BattleType battleType, MetaAttackType attackType) {
    MetaBattlePlayerData attacker = CasualManager::instance()->GetRandomBattlePlayerData();
    attacker.battleType = battleType;
    _metaSo->ReceiveAttack(attacker, attackType);
}

} // namespace ys
