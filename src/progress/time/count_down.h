#pragma once

#include "engine/routines/routine.h"
#include "platform/date.h"

namespace ys {

class Component;

class ICountDownListener {
public:
    virtual void onCountdownTick(const std::string& date) = 0;
    virtual void onCountdownEnd() = 0;

protected:
    ~ICountDownListener() = default;
};

/// Tells its listener the time that is left, at once and then every second, by the server's clock. It runs on the given
/// component. Destroying it, or that component, ends it without a report.
class CountDown {
public:
    CountDown(DateTime end, Component& behaviour, ICountDownListener* listener);
    CountDown(std::int64_t endUnixMilliseconds, Component& behaviour, ICountDownListener* listener)
        : CountDown(DateTime::fromUnixMilliseconds(endUnixMilliseconds), behaviour, listener) {}
    CountDown(const CountDown&) = delete;
    CountDown& operator=(const CountDown&) = delete;
    ~CountDown() { _timeRoutine.stop(); }

    /// The end is reported once, whether the time ran out or this was called.
    void stop();

private:
    Routine tick();

    RoutineHandle _timeRoutine;
    ICountDownListener* _liveEventListener;
    std::int64_t _endTimestamp; // ticks
    bool _isStopped = false;
};

} // namespace ys
