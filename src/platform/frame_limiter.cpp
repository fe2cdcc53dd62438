#include "platform/frame_limiter.h"

#include <thread>
#include <utility>

namespace ys {

float FrameLimiter::wait(int framesPerSecond) {
    using namespace std::chrono;
    // A frame that is on time counts from when it was due, so oversleeping neither slows the game nor makes it jitter.
    const auto period = framesPerSecond > 0 ? nanoseconds(1s) / framesPerSecond : 0ns;
    const auto due = std::max(_lastFrame + period, steady_clock::now());
    std::this_thread::sleep_until(due);
    return duration<float>(due - std::exchange(_lastFrame, due)).count();
}

} // namespace ys
