#pragma once

#include "engine/scene/component.h"
#include "run/flow/game_manager.h"
#include "ui/input/cross_input.h"

namespace ys {

// Placeholder: only starts the run.
class UIGameMenuCanvas : public Component {
public:
    Handle<SceneObject> playerYearParent;

private:
    void onUpdate() override {
        if (GameManager::instance()->isAvailableToStart && CrossInput::GetMouseButtonDown())
            GameManager::setGameState(GameState::GamePlay);
    }
};

} // namespace ys
