/*
 * Turns one line of JSON into one JSON reply: the member "do" names a function in a table, and
 * that function writes the answer. Other files add their commands and state sources while their
 * static flags are initialised, so both collections are filled before the first request runs. The
 * state is put together from a few members set here and from whatever the sources add.
 */
#include "driver/commands.h"

#include "driver/scripted_game.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"

#include <map>

namespace ys {
namespace {

// A static inside a function is built on the first call, so a flag in another file can register
// before this file's own statics are initialised.
std::map<std::string, Command, std::less<>>& commands() {
    static std::map<std::string, Command, std::less<>> table;
    return table;
}

std::vector<void (*)(Writer)>& stateSources() {
    static std::vector<void (*)(Writer)> list;
    return list;
}

// The driver looks at this before it reads the next line, so "quit" itself still gets its reply.
bool quitting = false;

void step(ScriptedGame& game, const Reader& request, Writer reply) {
    const int frames = request.has("frames") ? request["frames"].asInt() : 1;
    // Checked before the game moves. Zero is allowed: it runs no frame and just reports the state.
    if (frames < 0) request["frames"].fail("must not be negative");
    game.step(frames);
    writeState(reply);
}

[[maybe_unused]] const bool registered =
    registerCommand("step", step) &&
    registerCommand("state", [](ScriptedGame&, const Reader&, Writer reply) { writeState(reply); }) &&
    registerCommand("quit", [](ScriptedGame&, const Reader&, Writer) { quitting = true; });

} // namespace

bool registerCommand(std::string_view name, Command command) {
    // A name that is taken keeps its first command, and the answer is false, which also ends an &&
    // chain of registrations.
    return commands().emplace(name, command).second;
}

bool registerStateSource(void (*source)(Writer)) {
    stateSources().push_back(source);
    return true;
}

void writeState(Writer reply) {
    // The nulls go in before the sources run, since afterwards they would wipe what the sources
    // set.
    for (const char* name : {"frame", "scene", "loading", "gameState", "canStart", "level", "year", "money",
                             "fireInterval", "range", "power", "player", "popups", "objects"})
        reply[name].setNull();
    reply["frame"].set(std::int64_t{Time::frame()});
    reply["scene"].set(Scenes::active().name());
    reply["objects"].set(liveObjectCount());
    for (const auto source : stateSources()) source(reply);
}

Document runCommand(ScriptedGame& game, std::string_view line) {
    Document reply;
    try {
        // No JSON text holds a NUL, and a reader that stopped at one would take what comes before it for the command.
        if (line.find('\0') != std::string_view::npos) throw std::invalid_argument("the line holds a NUL character");
        const Document request = Document::parse(line, "command");
        const std::string name = request.root()["do"].asText();
        const auto command = commands().find(name);
        if (command == commands().end()) throw std::invalid_argument("there is no command \"" + name + '"');
        reply.writer().setObject();
        command->second(game, request.root(), reply.writer(Writer::Style::Readable));
    } catch (const std::exception& error) {
        // Drops what the command wrote before it threw, so an error stands alone in the reply.
        reply = Document();
        reply.writer()["error"].set(error.what());
    }
    return reply;
}

bool quitRequested() {
    return quitting;
}

} // namespace ys
