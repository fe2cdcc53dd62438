/*
 * Keeps the one clock and answers the Time functions from it. A frame starts with advance(), then
 * nextPhysicsStep() is called until it returns false; that last call also switches delta() and
 * now() back from step time to frame time.
 */
#include "engine/core/time.h"

#include "engine/core/frame_clock.h"
#include "engine/core/math.h"

namespace ys {
namespace {
FrameClock frameClock;
}

FrameClock& FrameClock::current() {
    return frameClock;
}

void FrameClock::advance(float seconds) {
    ++frame;
    unscaledDelta = clamp(seconds, 0.f, Time::maxDelta);
    delta = unscaledDelta * scale;
    unscaledNow += unscaledDelta;
    now += delta;
}

bool FrameClock::nextPhysicsStep() {
    // A first frame of 0.05 s at scale 1 allows steps at 0.02 and 0.04; the 0.01 left over makes
    // fixedFraction() 0.5.
    inPhysicsStep = physicsNow + Time::fixedDelta <= now + tolerance;
    if (inPhysicsStep) physicsNow += Time::fixedDelta;
    return inPhysicsStep;
}

float Time::delta() {
    return frameClock.inPhysicsStep ? fixedDelta : frameClock.delta;
}
float Time::unscaledDelta() {
    return frameClock.unscaledDelta;
}
float Time::now() {
    return float(frameClock.inPhysicsStep ? frameClock.physicsNow : frameClock.now);
}
float Time::unscaledNow() {
    return float(frameClock.unscaledNow);
}
float Time::fixedFraction() {
    return clamp01(float(frameClock.now - frameClock.physicsNow) / fixedDelta);
}
long long Time::frame() {
    return frameClock.frame;
}
float Time::scale() {
    return frameClock.scale;
}
void Time::setScale(float scale) {
    // NaN fails the comparison and so stops time as well.
    frameClock.scale = scale > 0 ? std::min(scale, 100.f) : 0;
}

} // namespace ys
