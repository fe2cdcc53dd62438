#include "driver/commands.h"
#include "driver/scripted_game.h"
#include "engine/input/input.h"

namespace ys {
namespace {

Vec2 pointOf(const Reader& request) {
    const Vec2 point{request["x"].asFloat(), request["y"].asFloat()};
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) request.fail("the point is out of range");
    return point;
}

void touch(ScriptedGame& game, const Reader& request, Writer) {
    const std::string phase = request["phase"].asText();
    const int finger = request.has("finger") ? request["finger"].asInt() : 0;
    if (finger < 0) request["finger"].fail("must not be negative");
    if (phase == "down")
        game.touchDown(pointOf(request), finger);
    else if (phase == "move")
        game.touchMove(pointOf(request), finger);
    else if (phase == "up")
        game.touchUp(pointOf(request), finger);
    else
        request["phase"].fail("expected down, move or up");
}

void tap(ScriptedGame& game, const Reader& request, Writer reply) {
    game.tap(pointOf(request));
    writeState(reply);
}

void key(ScriptedGame&, const Reader& request, Writer) {
    const auto pressed = keyFromName(request["name"].asText());
    if (!pressed) request["name"].fail("there is no such key");
    InputFeed::key(*pressed, true);
    InputFeed::key(*pressed, false);
}

void text(ScriptedGame&, const Reader& request, Writer) {
    InputFeed::text(request["value"].asText());
}
void focus(ScriptedGame& game, const Reader& request, Writer) {
    game.application().setFocus(request["on"].asBool());
}

[[maybe_unused]] const bool registered = registerCommand("touch", touch) && registerCommand("tap", tap) &&
                                         registerCommand("key", key) && registerCommand("text", text) &&
                                         registerCommand("focus", focus);

} // namespace
} // namespace ys
