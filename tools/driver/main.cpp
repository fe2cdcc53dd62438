#include "driver/commands.h"
#include "driver/scripted_game.h"
#include "engine/core/format.h"
#include "platform/log_file.h"

#include <unistd.h>

#include <csignal>
#include <iostream>

namespace ys {
namespace {

/// Keeps stdout for the replies: whatever a library prints there goes to stderr.
std::FILE* claimStdout() {
    std::FILE* replies = fdopen(dup(STDOUT_FILENO), "w");
    if (!replies) throw LaunchError("stdout is closed");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    std::signal(SIGPIPE, SIG_IGN); // a reader that has gone ends the run in order, with the game saved
    return replies;
}

/// Shows the first few errors, and no more, so that a caller who never reads stderr cannot fill its pipe.
void echoError(LogType type, std::string_view message) {
    static int echoed = 0;
    if (type != LogType::Log && type != LogType::Warning && ++echoed <= 20)
        std::cerr << logRecord(type, message.substr(0, 500)) << '\n';
}

void drive(const Options& options) {
    std::FILE* replies = claimStdout();
    const Log::Subscription echo(echoError);
    ScriptedGame game(options);
    game.application().start();
    for (std::string line; !quitRequested() && std::getline(std::cin, line);) {
        if (trim(line).empty()) continue;
        const std::string reply = runCommand(game, line).text() + '\n';
        if (std::fputs(reply.c_str(), replies) == EOF || std::fflush(replies) == EOF) break;
    }
}

} // namespace
} // namespace ys

int main(int argc, char** argv) {
    return ys::runProgram(argc, argv, true, ys::drive);
}
