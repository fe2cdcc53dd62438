/*
 * Puts the shown popups into the state; without a registered popup manager the member stays null.
 */
#include "driver/commands.h"
#include "engine/content/field_types.h"
#include "popups/base/popup_manager.h"

namespace ys {
namespace {

void writePopups(Writer state) {
    if (const auto manager = PopupManager::registeredInstance()) writeValue(state["popups"], manager->shownPopups());
}

[[maybe_unused]] const bool registered = registerStateSource(writePopups);

} // namespace
} // namespace ys
