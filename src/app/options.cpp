/*
 * Turns a command line into Options and wraps the whole run of a program. runProgram subscribes
 * echoError to the log, parses, calls the given function and maps exceptions to exit codes. Bad
 * input is raised as LaunchError at every step, which is how it is told apart from other failures
 * at the end.
 */
#include "app/options.h"

#include "app/application.h"
#include "engine/core/format.h"
#include "platform/log_file.h"

#include <CLI/CLI.hpp>

namespace ys {
namespace {

// A side that is no number counts as 0 and fails the lower limit: "540xabc" gives 540 and 0. The
// count of sides is tested too, because for a lone "540" front and back are the same element and
// would pass as 540 by 540.
glm::ivec2 parseSize(const std::string& text) {
    const auto sides = split(text, 'x');
    const glm::ivec2 size{parseInt(sides.front()).value_or(0), parseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(size.x, size.y) < 16 || std::max(size.x, size.y) > 8192)
        throw LaunchError("--size: expected WIDTHxHEIGHT, each from 16 to 8192, not " + text);
    return size;
}

// Target may be a plain integer or an optional one, which then stays empty if the option is not
// given.
template <class Target>
void addInteger(CLI::App& parser, const std::string& name, Target& target, const std::string& help) {
    // Captures target by reference, so the variable must live until the parser has run. The
    // LaunchError passes through the CLI handlers in parseOptions, as it is not a CLI::ParseError.
    const auto read = [name, &target](const std::string& text) {
        const auto value = parseInt64(text);
        if (!value) throw LaunchError(name + ": expected a whole number, not " + text);
        target = *value;
    };
    parser.add_option_function<std::string>(name, read, help)->type_name("INT");
}

/// Shows the first few errors, and no more, so that a caller who never reads stderr cannot fill its pipe. An alert is
/// there already.
void echoError(LogType type, std::string_view message) {
    // Counts over the whole process. Plain messages and warnings stop the condition before the
    // increment, so they use up none of the 20.
    static int echoed = 0;
    if (Log::onStderr()) return;
    if (type != LogType::Log && type != LogType::Warning && ++echoed <= 20)
        std::cerr << logRecord(type, message.substr(0, 500)) << '\n';
}

/// None when only the help was asked for.
std::optional<Options> parseOptions(int argc, char** argv, bool scripted) {
    Options options{.scripted = scripted};
    std::string size = "540x960";
    CLI::App parser(scripted ? "Yearshot with scripted input: one JSON command a line on stdin" : "Yearshot");
    parser.add_option("--data-dir", options.dataDir, "The folder for the save, preferences and log");
    parser.add_option("--remote", options.remoteFile, "Remote configuration, in place of config/remote.json");
    parser.add_option("--settings", options.settingsFile, "A JSON object laid over config/settings.json");
    parser.add_option("--size", size, "The size of the picture, as WIDTHxHEIGHT");
    parser.add_option("--scene", options.scene, "Start with this scene in place of Boot");
    if (scripted) {
        parser.add_flag("--render", options.render, "Draw every frame");
        addInteger(parser, "--seed", options.seed, "The random seed");
        addInteger(parser, "--clock", options.clock, "The device time at start, in Unix milliseconds");
    }
    try {
        // Help has to be caught before ParseError, since CLI11 derives CallForHelp from it and
        // would otherwise report a failure.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << parser.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw LaunchError(error.what());
    }
    options.size = parseSize(size);
    return options;
}

} // namespace

int runProgram(int argc, char** argv, bool scripted, void (*run)(const Options&)) {
    const Log::Subscription echo(echoError);
    try {
        if (const auto options = parseOptions(argc, argv, scripted)) run(*options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << (scripted ? "yearshot-drive: " : "yearshot: ") << replaceAll(error.what(), "\n", " ") << '\n';
        // The cast gives null for every other kind of exception, and so exit code 1.
        return dynamic_cast<const LaunchError*>(&error) ? 2 : 1;
    }
}

} // namespace ys
