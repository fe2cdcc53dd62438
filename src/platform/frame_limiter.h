#pragma once

#include <chrono>

namespace ys {

/// Paces the frames of the windowed game by sleeping.
class FrameLimiter {
public:
    /// Sleeps until the next frame is due (not at all for a rate of 0 or less), and gives the seconds since the last.
    float wait(int framesPerSecond);

private:
    std::chrono::steady_clock::time_point _lastFrame = std::chrono::steady_clock::now();
};

} // namespace ys
