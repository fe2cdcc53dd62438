#pragma once

#include "engine/scene/component.h"

namespace ys {

/// Asks for the frame rate, and stops time while something outside covers the game.
class ApplicationManager : public Component {
public:
    void onHideGame(bool isGameShown);

private:
    void onStart() override;
};

} // namespace ys
