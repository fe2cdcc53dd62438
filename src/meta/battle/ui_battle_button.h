#pragma once

#include "ui/widgets/base_state_behaviour.h"

namespace ys {

class Button;

/// The overview's way into a battle; Deactive while the revolver is empty.
class UIBattleButton : public BaseStateBehaviour<DefaultButtonState> {
public:
    void fields(Fields& f) override;

private:
    void onAwake() override;

    Handle<Button> _button;
};

} // namespace ys
