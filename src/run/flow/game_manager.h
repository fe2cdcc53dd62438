#pragma once

#include "framework/events/events.h"
#include "framework/singletons/singleton.h"
#include "run/flow/game_state.h"

namespace ys {

class PlayerController;

// Placeholder: holds the state and starts nothing.
class GameManager : public BaseSingleton<GameManager> {
public:
    static GameState gameState() { return registeredInstance() ? instance()->_gameState : GameState::Menu; }
    static void setGameState(GameState state) {
        if (!instance()) return;
        instance()->_gameState = state;
        instance()->dispatchEvent(Events::ON_GAME_STATE_CHANGED, state);
    }

    static inline Handle<PlayerController> playerController;
    bool isAvailableToStart = false;

private:
    GameState _gameState = GameState::Menu;
};

} // namespace ys
