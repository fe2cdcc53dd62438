#include "driver/commands.h"
#include "driver/scripted_game.h"
#include "engine/core/format.h"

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

void drive(const Options& options) {
    std::FILE* replies = claimStdout();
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
