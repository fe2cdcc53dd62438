/*
 * Finds the key for a written name by comparing its simplified spelling with the names in the
 * enumeration's table.
 */
#include "engine/core/enums.h"
#include "engine/core/format.h"
#include "engine/input/input.h"

namespace ys {

std::optional<Key> keyFromName(std::string_view name) {
    const std::string wanted = replaceAll(replaceAll(toLower(name), " ", ""), "ctrl", "control");
    if (wanted == "enter") return Key::Return;
    for (const auto& member : enumTable<Key>().members()) {
        const std::string known = toLower(member.name);
        // "Left Ctrl" compares as "leftcontrol", "1" matches as "alpha1" and "Up" as "uparrow".
        if (known == wanted || known == "alpha" + wanted || known == wanted + "arrow") return Key(member.value);
    }
    return std::nullopt;
}

} // namespace ys
