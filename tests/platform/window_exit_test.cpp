#include "platform/window.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>

namespace ys {
namespace {

int threadCount() {
    return int(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

// Run by the test below in a process of its own. A check that is set before the first window opens runs at exit after
// all that the window set for then.
TEST(WindowExit, DISABLED_DrawsAndEnds) {
    std::atexit([] {
        if (threadCount() == 1) return;
        std::fprintf(stderr, "%d threads at exit\n", threadCount());
        std::_Exit(3);
    });
    const Window window(Window::Kind::Offscreen, {64, 64});
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
}

// The leak checker of the sanitizer build stops and reads every thread that is still alive at exit.
TEST(WindowExit, NoThreadOfTheRendererIsLeftAtExit) {
    const std::string line =
        fmt::format("'{}' --gtest_filter=WindowExit.DISABLED_DrawsAndEnds --gtest_also_run_disabled_tests >/dev/null",
                    std::filesystem::read_symlink("/proc/self/exe").string());
    EXPECT_EQ(WEXITSTATUS(std::system(line.c_str())), 0);
}

} // namespace
} // namespace ys
