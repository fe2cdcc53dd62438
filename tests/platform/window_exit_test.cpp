#include "platform/window.h"

#include <GLES3/gl3.h>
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

/// Opens the first window of the process, draws and ends the process. A check that is set before the window opens runs
/// at exit after all that the window set for then.
[[noreturn]] void drawAndExit() {
    std::atexit([] {
        if (threadCount() == 1) return;
        std::fprintf(stderr, "%d threads at exit\n", threadCount());
        std::_Exit(3);
    });
    {
        const Window window(Window::Kind::Offscreen, {64, 64});
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
    }
    std::exit(0);
}

// The leak checker of the sanitizer build stops and reads every thread that is still alive at exit. The drawing runs in
// a fresh launch of this program, where no window was opened before.
TEST(WindowExit, NoThreadOfTheRendererIsLeftAtExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(drawAndExit(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace ys
