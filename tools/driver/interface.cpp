/*
 * Reports the texts and buttons that the interface query finds, and looks up one button for a
 * script to tap. Positions leave here in the script's coordinates, with y down, so they can go
 * straight into a tap.
 */
#include "driver/interface.h"

#include "driver/commands.h"
#include "driver/scripted_game.h"
#include "engine/canvas/interface_query.h"
#include "engine/content/field_types.h"
#include "engine/core/format.h"

#include <algorithm>

namespace ys {
namespace {

// The upper edge has the largest y in the game and the smallest in a script. On a screen 1920
// high, a rect at y 100 with height 50 has its top at 150, which becomes y 1770.
Rect fromTopLeft(const Rect& rect) {
    return {rect.x, flipY(rect.max()).y, rect.width, rect.height};
}

// The leading slash makes ends_with match whole names: "/Close" ends "/Settings/Close" but not
// "/Settings/ButtonClose".
std::string comparablePath(std::string_view path) {
    return '/' + replaceAll(path, "(Clone)", "");
}

void ui(ScriptedGame&, const Reader&, Writer reply) {
    const InterfaceView view = queryInterface();
    reply["texts"].setArray();
    for (const auto& label : view.texts) {
        Writer entry = reply["texts"].append();
        entry["path"].set(label.object->path());
        entry["text"].set(label.text);
        writeValue(entry["rect"], fromTopLeft(label.rect));
    }
    reply["buttons"].setArray();
    for (const auto& button : view.buttons) {
        Writer entry = reply["buttons"].append();
        entry["path"].set(button.object->path());
        writeValue(entry["rect"], fromTopLeft(button.rect));
        writeValue(entry["texts"], button.texts);
    }
}

[[maybe_unused]] const bool registered = registerCommand("ui", ui);

} // namespace

std::optional<Vec2> findButton(std::string_view pathOrText) {
    std::optional<Vec2> point;
    // Does not stop at the first match: a later one replaces it, so the topmost wins as long as
    // the query lists controls from bottom to top.
    for (const auto& button : queryInterface().buttons)
        if (std::ranges::count(button.texts, pathOrText) > 0 ||
            comparablePath(button.object->path()).ends_with(comparablePath(pathOrText)))
            point = flipY(button.rect.center());
    return point;
}

std::vector<std::string> screenTexts() {
    std::vector<std::string> texts;
    for (const auto& label : queryInterface().texts) texts.push_back(label.text);
    return texts;
}

} // namespace ys
