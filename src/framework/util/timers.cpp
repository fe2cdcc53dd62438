/*
 * Runs tasks at intervals of game time and times named stretches of real time. TaskInterval acts
 * only when asked, whereas TaskRepeater polls from a routine on its owner.
 */
#include "framework/util/timers.h"

#include "engine/content/registry.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "platform/date.h"
#include "platform/log.h"

#include <chrono>
#include <map>

namespace ys {

REGISTER(FrameCounter);

bool TaskInterval::requestTaskExecution() {
    // The last time starts at -1, so with an interval of up to one second the first request runs
    // even at time zero.
    if (_interval > Time::now() - _lastTime) return false;
    _task();
    _lastTime = Time::now();
    return true;
}

TaskRepeater::TaskRepeater(Component& owner, float interval, Action task)
    : _owner(owner), _currentTime(Time::now()), _interval(interval), _task(std::move(task)) {}

void TaskRepeater::activate() {
    // The check keeps a second call from starting a second loop.
    if (!_updateRoutine.running()) _updateRoutine = _owner->start(repeatTask());
}

Routine TaskRepeater::repeatTask() {
    for (;;) {
        // Time counts from construction, not activation. With 0.5 seconds and checks every 0.2, a
        // run comes at about 0.6, and missed intervals are not made up.
        if (_interval <= Time::now() - _currentTime) {
            _currentTime = Time::now();
            _task();
        }
        co_await seconds(updateFrequency);
    }
}

namespace Benchmark {

namespace {
using Clock = std::chrono::steady_clock;
std::map<std::string, Clock::time_point> startTimes;
} // namespace

void start(const std::string& name) {
    // A name already running keeps its first start time.
    if (!startTimes.try_emplace(name, Clock::now()).second)
        Log::info("[Benchmark::start] Performance watcher with name {0} already exist.", name);
}

std::int64_t stop(const std::string& name) {
    // Extracting removes the watch, so the name can be started afresh.
    const auto watch = startTimes.extract(name);
    if (!watch) return 0;
    const std::int64_t ticks = (Clock::now() - watch.mapped()) / std::chrono::nanoseconds(100);
    const std::int64_t milliseconds = ticks / TimeSpan::TicksPerMillisecond;
    Log::write(LogType::Log, formatText("[Benchmark::{0}] Elapsed Time: {1:F2}s {2}ms tick: {3}", name,
                                        milliseconds / 1000, milliseconds, ticks));
    return milliseconds;
}

} // namespace Benchmark
} // namespace ys
