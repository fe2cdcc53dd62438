/*
 * Fills and reveals the battle's result. The panel passes each piece on to a part of its own: the
 * kind of battle and the outcome to the banner, the opponent to the stats, the loot to the box.
 * Its setters return the panel so that calls can be chained, with Builder() first, as it clears
 * what the last battle left. Showing the panel starts reveal(), and the continue button moves the
 * battle to Finish.
 */
#include "meta/battle/ui_battle_result_panel.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "framework/util/app_utility.h"
#include "meta/battle/battle_world_controller.h"
#include "meta/players/player_widgets.h"
#include "ui/widgets/ui_formatable_text.h"

namespace ys {

/// A piece of loot that is no currency.
class UIBattleRewardItem : public Component {
public:
    void fields(Fields& f) override { f("_imageObject", _imageObject)("_formatableText", _formatableText); }

    void setIcon(Sprite icon) { _imageObject->setSprite(icon); }
    // The label is switched on only here; an item whose amount isn't set keeps it as the prefab
    // has it.
    void SetValues(float amount) {
        _formatableText->object().setActive(true);
        _formatableText->SetTextValues(amount);
    }

private:
    Handle<Image> _imageObject;
    Handle<UIFormatableText> _formatableText;
};

/// The two currencies that a battle brought, and below them its other loot.
class UILootBox : public Component {
public:
    void fields(Fields& f) override {
        f("_rewardItemPrefab", _rewardItemPrefab)("_metaCurrencyTextObject", _metaCurrencyTextObject);
        f("_moneyTextObject", _moneyTextObject)("_rewardItemsParent", _rewardItemsParent);
    }

    void SetMetaCurrency(float value, float duration) { countUp(_metaCurrencyTextObject, value, duration); }
    void SetMoney(float value, float duration) { countUp(_moneyTextObject, value, duration); }

    Handle<UIBattleRewardItem> AddRewardItem(const MetaBattleReward& reward) {
        const auto item = _rewardItems.emplace_back(instantiate(_rewardItemPrefab, _rewardItemsParent));
        item->setIcon(reward.Icon);
        // A single piece gets no number beside its picture: 3 is written, 1 is not.
        if (reward.Value > 1) item->SetValues(reward.Value);
        _rewardItemsParent->setActive(true);
        return item;
    }

    // Hides the parent as well; AddRewardItem() brings it back, so it stays hidden after a battle
    // without such loot.
    void ClearRewardItems() {
        _rewardItemsParent->setActive(false);
        for (const auto& item : std::exchange(_rewardItems, {})) item->object().destroy();
    }

private:
    static void countUp(Handle<UIFormatableText> label, float value, float duration) {
        // Captures the label by value, since a running tween calls this after countUp() has
        // returned.
        const auto write = [label](float shown) {
            // Cut to a whole number before it is abbreviated: 12.9 goes in as 12.
            label->SetTextValues(AppUtility::AbbreviateNumber(std::trunc(shown)));
        };
        // Without a duration the amount is written at once, which is how SetCurrencies() uses it.
        if (duration > 0)
            tweenValue(label, 0.f, value, duration, write);
        else
            write(value);
    }

    Template<UIBattleRewardItem> _rewardItemPrefab;
    Handle<UIFormatableText> _metaCurrencyTextObject, _moneyTextObject;
    Handle<SceneObject> _rewardItemsParent;
    // Made by this box, which destroys them in ClearRewardItems().
    std::vector<Handle<UIBattleRewardItem>> _rewardItems;
};

/// The result's banner: won or lost, and which kind of battle.
class UIBattleTypeShower : public Component {
public:
    struct BattleTypeData {
        BattleType type = BattleType::None;
        Handle<SceneObject> targetObject;

        void fields(Fields& f) { f("type", type)("targetObject", targetObject); }
    };

    void fields(Fields& f) override {
        f("_winTextObject", _winTextObject)("_loseTextObject", _loseTextObject);
        f("_playerNameTextObjects", _playerNameTextObjects)("_datas", _datas);
    }

    // Switches off the outcome and every battle type, so neither shows until SetResult() and
    // SetBattleType() are called.
    UIBattleTypeShower& Builder() {
        _winTextObject->setActive(false);
        _loseTextObject->setActive(false);
        for (const auto& row : _datas) row.targetObject->setActive(false);
        return SetPlayerName("");
    }

    UIBattleTypeShower& SetResult(bool isWin) {
        _winTextObject->setActive(isWin);
        _loseTextObject->setActive(!isWin);
        return *this;
    }

    UIBattleTypeShower& SetBattleType(BattleType type) {
        // Every row is set on or off, so the last type's object goes dark and a type without a row
        // shows none.
        for (const auto& row : _datas) row.targetObject->setActive(row.type == type);
        return *this;
    }

    UIBattleTypeShower& SetPlayerName(std::string_view name) {
        for (const auto& label : _playerNameTextObjects) label->setText(name);
        return *this;
    }

private:
    Handle<SceneObject> _winTextObject, _loseTextObject;
    std::vector<Handle<Text>> _playerNameTextObjects;
    std::vector<BattleTypeData> _datas;
};

REGISTER(UIBattleRewardItem);
REGISTER(UILootBox);
REGISTER(UIBattleTypeShower);
REGISTER(UIBattleResultPanel);

void UIBattleResultPanel::fields(Fields& f) {
    UIPanel::fields(f);
    f("_bodyToggleable", _bodyToggleable)("_footerToggleable", _footerToggleable);
    f("_battleTypeShower", _battleTypeShower)("_opponentStats", _opponentStats)("_lootBox", _lootBox);
    f("_continueButton", _continueButton);
}

void UIBattleResultPanel::onAwake() {
    // UIBattlePanel waits for Finish before it clears the battle and leads back to the world.
    _continueButton->onClick.add(this, [] { BattleWorldController::instance()->setState(MetaBattleState::Finish); });
}

Routine UIBattleResultPanel::reveal() {
    // The order here is the order of appearance. The banner is held as its own class, so its
    // toggleable is fetched from the same object, which must carry one.
    const std::array parts{_battleTypeShower->getComponent<UIToggleable>(), _bodyToggleable, _footerToggleable};
    // All parts go dark before the first comes in, or the later ones would be seen too early.
    for (const auto& part : parts) part->object().setActive(false);
    for (const auto& part : parts) {
        co_await part->Show(0.5f);
        Layout::rebuildNow(part->object());
    }
}

UIBattleResultPanel& UIBattleResultPanel::Builder() {
    _battleTypeShower->Builder();
    _lootBox->ClearRewardItems();
    return *this;
}

UIBattleResultPanel& UIBattleResultPanel::InitBattleTypeShower(BattleType battleType, bool isWin) {
    _battleTypeShower->SetBattleType(battleType).SetResult(isWin);
    return *this;
}

UIBattleResultPanel& UIBattleResultPanel::SetOpponentBar(const LeagueUserItem& opponent) {
    _opponentStats->setPlayer(opponent);
    return *this;
}

UIBattleResultPanel& UIBattleResultPanel::AddRewardItem(const MetaBattleReward& reward) {
    _lootBox->AddRewardItem(reward);
    return *this;
}

UIBattleResultPanel& UIBattleResultPanel::SetCurrencies(float metaCurrency, float money) {
    _lootBox->SetMetaCurrency(metaCurrency, 0);
    _lootBox->SetMoney(money, 0);
    return *this;
}

} // namespace ys
