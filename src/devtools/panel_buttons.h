#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace ys {

class Button;

/// A button and the number that it hands to its command.
struct AmountButton {
    Handle<Button> button;
    int amount = 0;

    void fields(Fields& f);
};

/// The clicks of the button of that name below `panel`. Throws when there is none.
Signal<>& clicksOf(const SceneObject& panel, std::string_view buttonName);
void bindAmounts(const Component* owner, const std::vector<AmountButton>& buttons, std::function<void(int)> command);

} // namespace ys
