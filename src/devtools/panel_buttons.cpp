/*
 * Finds a panel's buttons by name and binds buttons to commands that take a number.
 */
#include "devtools/panel_buttons.h"

#include "engine/canvas/button.h"
#include "engine/content/fields.h"

namespace ys {

void AmountButton::fields(Fields& f) {
    f("button", button)("amount", amount);
}

Signal<>& clicksOf(const SceneObject& panel, std::string_view buttonName) {
    const auto found = panel.findDescendant(buttonName);
    if (!found) throw ContentError(panel.path() + " has no button " + std::string(buttonName));
    return found->getComponent<Button>()->onClick;
}

// Each handler keeps its own copy of the command and the amount, so later changes to the list do
// not reach it.
void bindAmounts(const Component* owner, const std::vector<AmountButton>& buttons, std::function<void(int)> command) {
    for (const AmountButton& entry : buttons)
        entry.button->onClick.add(owner, [command, amount = entry.amount] { command(amount); });
}

} // namespace ys
