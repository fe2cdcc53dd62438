/*
 * Runs CMake and CTest as child processes and times them with a steady clock. The steps build on
 * one another: configure, build in full, touch one source file, build again, then run the tests of
 * that build. A step that exits with an error throws, which ends the sequence without results.
 */
#include "bench/build_times.h"

#include "platform/project_paths.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ys {
namespace {

namespace fs = std::filesystem;

/// Runs a program without a shell, its output thrown away, and gives the seconds that it took.
double timed(std::vector<std::string> command) {
    const auto begin = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        // The pointers lead into the child's own copy of command, and execvp needs the null
        // pointer after them to find the end.
        for (std::string& part : command) argv.push_back(part.data());
        argv.push_back(nullptr);
        // _exit skips the buffers copied from the parent, which would otherwise be written twice.
        if (!freopen("/dev/null", "w", stdout)) _exit(127);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("{} failed", fmt::join(command, " ")));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

} // namespace

Results timeBuilds(const fs::path& folder) {
    const fs::path source = projectFolder();
    // The budgets are for eight cores.
    const std::string jobs = std::to_string(std::min(8u, std::thread::hardware_concurrency()));
    // Set before the first child starts, since children inherit it. With the cache on, the touched
    // file could come from there, its content being unchanged.
    setenv("CCACHE_DISABLE", "1", 1);
    timed({"cmake", "-S", source.string(), "-B", folder.string(), "-G", "Ninja"});
    Results results;
    results["build.clean"] = timed({"cmake", "--build", folder.string(), "--parallel", jobs});
    const fs::path changed = source / "src/run/player/player_controller.cpp";
    // Changes the file's time and not its content, which is enough for Ninja to rebuild it.
    fs::last_write_time(changed, fs::file_time_type::clock::now());
    results["build.oneFile"] = timed({"cmake", "--build", folder.string(), "--parallel", jobs});
    results["build.tests"] = timed({"ctest", "--test-dir", folder.string(), "--parallel", jobs, "--timeout", "600"});
    unsetenv("CCACHE_DISABLE");
    return results;
}

} // namespace ys
