#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

/// Counts the frames in which it exists.
class FrameCounter : public BaseSingleton<FrameCounter> {
public:
    static inline int frameCount = 0;

private:
    void onUpdate() override { ++frameCount; }
};

/// Runs a task on request, at most once in each interval of game time.
class TaskInterval {
public:
    TaskInterval(float interval, Action task) : _interval(interval), _task(std::move(task)) {}
    /// Whether it ran.
    bool requestTaskExecution();

private:
    float _interval;
    Action _task;
    float _lastTime = -1;
};

/// Runs a task again and again while it is active, looking at the game clock five times a second.
class TaskRepeater {
public:
    TaskRepeater(Component& owner, float interval, Action task);
    ~TaskRepeater() { deactivate(); }
    TaskRepeater(const TaskRepeater&) = delete;
    TaskRepeater& operator=(const TaskRepeater&) = delete;

    void activate();
    void deactivate() { _updateRoutine.stop(); }
    /// The seconds between two runs.
    float Frequency() const { return _interval; }
    void setFrequency(float interval) { _interval = interval; }

    float updateFrequency = 0.2f; // seconds

private:
    Routine repeatTask();

    Handle<Component> _owner;
    float _currentTime;
    float _interval;
    Action _task;
    RoutineHandle _updateRoutine;
};

/// Stopwatches of real time, by name.
namespace Benchmark {
void start(const std::string& name);
/// Logs the time and gives it in milliseconds; 0 for an unknown name.
std::int64_t stop(const std::string& name);
} // namespace Benchmark

} // namespace ys
