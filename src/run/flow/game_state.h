#pragma once

namespace ys {

enum class GameState {
    Menu,            ///< the start menu waits for the first touch
    GamePlay,        ///< the runner moves, steers and fires
    EndGame_Default, ///< past the finish line
    GameOver,        ///< won or lost; the end-game popups follow
    BeginGame,       ///< never stored: only the key of the begin-game popup chain
};

} // namespace ys
