/*
 * Lets a script touch, tap, press keys, enter text and change the focus. The handlers read and
 * check their request before they pass anything on, so a refused request changes no input. A tap
 * steps the game itself and replies with the state, while after a touch the script has to send
 * "step" before the game sees it.
 */
#include "driver/commands.h"
#include "driver/scripted_game.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"

#include <fmt/format.h>

namespace ys {
namespace {

/// A point of the screen, which is 1080 wide and as high as the window's shape makes it; its edges belong to it.
Vec2 pointOf(const Reader& request) {
    const Vec2 point{request["x"].asFloat(), request["y"].asFloat()};
    // Asks whether the point is within rather than outside: a NaN fails these comparisons and so
    // is refused as well.
    const bool within = point.x >= 0 && point.x <= Screen::size().x && point.y >= 0 && point.y <= Screen::size().y;
    if (!within) request.fail(fmt::format("the point is outside the {}x{} screen", Screen::width(), Screen::height()));
    return point;
}

// Without "finger" this is finger 0, the one that a tap uses.
int fingerOf(const Reader& request) {
    if (!request.has("finger")) return 0;
    const int finger = request["finger"].asInt();
    if (finger < 0 || finger >= Input::fingerCount)
        request["finger"].fail(fmt::format("must be from 0 to {}", Input::fingerCount - 1));
    return finger;
}

void touch(ScriptedGame& game, const Reader& request, Writer) {
    const std::string phase = request["phase"].asText();
    if (phase != "down" && phase != "move" && phase != "up") request["phase"].fail("expected down, move or up");
    const int finger = fingerOf(request);
    const Vec2 point = pointOf(request);
    // A move or an up needs an earlier down of the same finger. The phase was checked above, so
    // the last branch below can only be "up".
    if (phase != "down" && !InputFeed::isDown(finger)) request.fail(fmt::format("finger {} is not down", finger));
    if (phase == "down")
        game.touchDown(point, finger);
    else if (phase == "move")
        game.touchMove(point, finger);
    else
        game.touchUp(point, finger);
}

void tap(ScriptedGame& game, const Reader& request, Writer reply) {
    // Runs two frames, one after the down and one after the up, so the state in the reply already
    // shows the first effects of the tap.
    game.tap(pointOf(request));
    writeState(reply);
}

void key(ScriptedGame&, const Reader& request, Writer) {
    const auto pressed = keyFromName(request["name"].asText());
    if (!pressed) request["name"].fail("there is no such key");
    // Press and release are fed together with no frame between them, so a script has no release to
    // send and cannot hold a key this way.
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
