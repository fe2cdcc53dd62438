#pragma once

#include "engine/scene/component.h"

namespace ys {

/// Makes every button of the game click. It waits for the button's own listeners, and stays silent when one of them has
/// played that sound.
class ButtonClickSound : public Component {
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    bool _clicked = false;
};

} // namespace ys
