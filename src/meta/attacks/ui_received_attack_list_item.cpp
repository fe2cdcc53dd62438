/*
 * Fills one row of the attack list from a shared save record and turns a payment on it into a
 * battle. Initialize sets the texts, badge, price and battle type, and OnStateChanged passes that
 * type on to the button. Once paid, the button locks itself, signals a payment made without money
 * first and then the click. The row tops up bullets on the first signal and, on the second, saves
 * and hands an opponent to the search panel. The second step reads the bullet count that the first
 * one stored, so their order matters.
 */
#include "meta/attacks/ui_received_attack_list_item.h"

#include "engine/text/text.h"
#include "framework/save/encrypted_database.h"
#include "framework/util/app_utility.h"
#include "meta/battle/battle_world_controller.h"
#include "meta/battle/ui_search_opponent_panel.h"
#include "meta/flow/meta_game_manager.h"
#include "meta/flow/meta_ui_manager.h"
#include "meta/players/player_widgets.h"
#include "meta/revolver/meta_magazine_controller.h"
#include "meta/widgets/ui_notify_badge.h"
#include "progress/eras/casual_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/math_so.h"
#include "ui/widgets/ui_formatable_text.h"

namespace ys {

REGISTER(UIReceivedAttackListItemButton);
REGISTER(UIReceivedAttackListItem);

// A value outside these three kinds ends in the throw, so a new attack type needs its own case
// before a row can show it.
static std::string describe(const ReceivedAttackSaveData& attack) {
    switch (attack.attackType) {
    case MetaAttackType::Success:
        return formatText(R"(Looted {0} <sprite="essence" name="essence">)", attack.lootValue);
    case MetaAttackType::BrokeShield: return R"(Broke a shield <sprite="shield" name="Shield">)";
    case MetaAttackType::Failed: return "Failed";
    }
    throw std::out_of_range("[UIReceivedAttackListItem] there is no such kind of attack");
}

void UIReceivedAttackListItemButton::fields(Fields& f) {
    BaseStateBehaviour::fields(f);
    f("_battleFinishedStateDatas", _battleFinishedStateDatas)("_videoButton", _videoButton);
    f("_formatableTexts", _formatableTexts);
}

void UIReceivedAttackListItemButton::onAwake() {
    _videoButton->onCustomValidate = [this] { return OnCustomValidate(); };
    _videoButton->onSuccess.add(this, &UIReceivedAttackListItemButton::onPaid);
}

// OnCustomValidate compares this same Cost with the player's money, so the price checked and the
// shortened price on the labels come from one number.
void UIReceivedAttackListItemButton::setCost(int cost) {
    _videoButton->Cost = cost;
    for (const auto& label : _formatableTexts) label->SetTextValues(AppUtility::AbbreviateNumber(float(cost)));
}

void UIReceivedAttackListItemButton::setIsBattleFinished(bool finished) {
    // Written before the state is set again, because ShowState reads it to choose between the
    // normal and the finished objects.
    _isBattleFinished = finished;
    _videoButton->object().setActive(!finished);
    setState(State());
}

void UIReceivedAttackListItemButton::HideAllStates() {
    BaseStateBehaviour::HideAllStates();
    // Hidden whatever the flag says, since the flag may have changed after the last state was
    // shown.
    for (const StateData& row : _battleFinishedStateDatas) row.setActive(false);
}

void UIReceivedAttackListItemButton::ShowState(BattleType state) {
    if (!_isBattleFinished) return BaseStateBehaviour::ShowState(state);
    if (const auto* row = findBy(_battleFinishedStateDatas, &StateData::state, state)) row->setActive(true);
}

bool UIReceivedAttackListItemButton::OnCustomValidate() const {
    // Both conditions must hold: at a cost of 500, a player with 500 money and 3 bullets passes,
    // but one with 2 bullets does not.
    return _videoButton->Cost <= InventoryManager::money() &&
           MetaMagazineController::instance()->BulletCount() >= bulletsForStrike;
}

// The strike follows the payment, not the tap, so neither can happen without the other.
void UIReceivedAttackListItemButton::onPaid(VideoStatus status) {
    // A repeated success on a finished button is dropped. The flag is set before the signals go
    // out, so their handlers already find the button finished.
    if (_isBattleFinished) return;
    setIsBattleFinished(true);
    const bool withMoney = status == VideoStatus::SoftCurrency;
    if (!withMoney) onRewardedSuccess();
    onClick(withMoney);
}

void UIReceivedAttackListItem::fields(Fields& f) {
    BaseStateBehaviour::fields(f);
    f("_mathSo", _mathSo)("_notifyBadge", _notifyBadge)("_playerAvatar", _playerAvatar)("_button", _button);
    f("_playerNameTextObject", _playerNameTextObject)("_descriptionTextObject", _descriptionTextObject);
}

void UIReceivedAttackListItem::onAwake() {
    _button->onRewardedSuccess.add(this, &UIReceivedAttackListItem::OnRewardedSuccess);
    _button->onClick.add(this, &UIReceivedAttackListItem::OnBattleButtonClicked);
}

void UIReceivedAttackListItem::Initialize(std::shared_ptr<ReceivedAttackSaveData> record) {
    // The row keeps the shared record itself, so marking it finished later changes the saved
    // attack and not a copy.
    _data = std::move(record);
    _addedBulletCount = 0;
    _notifyBadge->object().setActive(_data->isNew);
    _playerNameTextObject->setText(_data->playerName);
    _playerAvatar->SetAvatar(_data->avatarId);
    _descriptionTextObject->setText(describe(*_data));
    // Loot is answered with Revenge; a broken shield and a failed attack both lead to
    // CounterAttack.
    setState(_data->attackType == MetaAttackType::Success ? BattleType::Revenge : BattleType::CounterAttack);
    _button->setCost(_mathSo->GetRevengeCost());
    _button->setIsBattleFinished(_data->isBattleFinished);
}

void UIReceivedAttackListItem::OnStateChanged(BattleType oldState, BattleType newState) {
    BaseStateBehaviour::OnStateChanged(oldState, newState);
    _button->setState(newState);
}

void UIReceivedAttackListItem::OnRewardedSuccess() {
    const auto magazine = MetaMagazineController::instance();
    // With 1 bullet loaded this adds 2; with 3 or more the difference is held at 0. The number is
    // kept for the opponent data, which reports where the bullets came from.
    _addedBulletCount = std::max(bulletsForStrike - magazine->BulletCount(), 0);
    magazine->grantLoadedBullets(_addedBulletCount);
}

void UIReceivedAttackListItem::OnBattleButtonClicked(bool paidWithMoney) {
    // Marked and saved before the battle is prepared, so that leaving during the search does not
    // offer the same strike again.
    _data->isBattleFinished = true;
    EncryptedDatabase::SaveGame();

    // A random opponent supplies the base data, including the settlement to fight. The attacker's
    // name, avatar, country and league are then laid over it.
    MetaBattlePlayerData opponent = CasualManager::instance()->GetRandomBattlePlayerData();
    opponent.battleType = State();
    opponent.rewardedBulletCount = _addedBulletCount;
    opponent.userItem = {_data->playerName, _data->avatarId, _data->countryId, _data->leagueId};
    // The panel's data and the payment flag are in place before the state changes, because the
    // search and the battle's start report depend on them.
    MetaUIManager::instance()->MainPanelsControl().GetPanel<UISearchOpponentPanel>()->OpponentData = opponent;
    BattleWorldController::instance()->IsEntrancePaidWithMoney = paidWithMoney;
    MetaGameManager::instance()->setState(MetaGameState::SearchingOpponent);
}

} // namespace ys
