/*
 * Turns a click into the game's change to SearchingOpponent, from where MetaGameManager takes
 * over; in Deactive the click does nothing.
 */
#include "meta/battle/ui_battle_button.h"

#include "engine/canvas/button.h"
#include "meta/flow/meta_game_manager.h"

namespace ys {

REGISTER(UIBattleButton);

void UIBattleButton::fields(Fields& f) {
    BaseStateBehaviour::fields(f);
    f("_button", _button);
}

void UIBattleButton::onAwake() {
    _button->onClick.add(this, [this] {
        if (State() != DefaultButtonState::Deactive)
            MetaGameManager::instance()->setState(MetaGameState::SearchingOpponent);
    });
}

} // namespace ys
