#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace ys {

/// How one launch is set up. docs/driver.md describes the command line.
struct Options {
    std::string dataDir;      // empty: the player's own folder
    std::string remoteFile;   // empty: config/remote.json
    std::string settingsFile; // laid over config/settings.json
    glm::ivec2 size{540, 960};
    std::string scene = "Boot"; // empty: none

    // For scripted runs.
    bool scripted = false;
    bool render = false;
    std::int64_t seed = 1;
    std::optional<std::int64_t> clock; // Unix milliseconds at start; none: now
};

/// The frame of both programs: reads the command line and hands the options to `run`. A bad option or an error that
/// ends the run becomes one line on stderr. Gives the exit code: 2 for what the caller got wrong, 1 for other failures.
int runProgram(int argc, char** argv, bool scripted, void (*run)(const Options&));

} // namespace ys
