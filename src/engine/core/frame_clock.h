#pragma once

namespace ys {

/// The state behind the Time functions; only the engine moves it on. Totals are doubles, so that hours of play do not
/// coarsen waits.
struct FrameClock {
    static FrameClock& current();

    void advance(float seconds);
    /// Enters the next physics step when one is due, and otherwise leaves the last one.
    bool nextPhysicsStep();

    double now = 0;
    double unscaledNow = 0;
    double physicsNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    long long frame = 0;
    bool inPhysicsStep = false;

    /// Forgives the rounding of summed frame times, so that 30 frames of 1/60 s make half a second.
    static constexpr double tolerance = 1e-5;
};

} // namespace ys
