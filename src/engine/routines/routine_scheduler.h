#pragma once

#include "engine/core/engine.h"
#include "engine/routines/routine.h"

namespace ys {

class Component;

/// A started routine, with the routines that it awaits.
struct RoutineTask {
    explicit RoutineTask(Routine routine) : root(std::move(routine)) {}

    Routine root;
    /// The innermost routine, which is the one that waits.
    std::coroutine_handle<> waiter;
    Wait::Kind waitKind = Wait::Kind::Frame;
    std::function<bool()> condition;
    double wakeTime = 0;
    long long waitFrame = 0;

    ObjectId owner;
    /// Set when the task ends with the deactivation of its owner.
    const Component* host = nullptr;
    std::uint32_t hostEpoch = 0;
    bool ended = false;
};

/// Keeps the started routines and resumes them, in the order of their start.
class RoutineScheduler : public System {
public:
    RoutineHandle start(Routine routine, const Object* owner, const Component* host);
    static bool isRunning(const RoutineTask& task);
    /// Records what the running routine now waits for.
    void suspend(std::coroutine_handle<> waiter, const Wait& wait);

    void resumeForFrame();
    void resumeWaitingFor(Wait::Kind kind);
    /// Frees the routines that are over. Must come before the memory of their owners is freed.
    void dropEnded();
    void clear();

private:
    template <class IsDue>
    void resumeDue(IsDue isDue);
    void resume(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> _tasks;
    RoutineTask* _running = nullptr;
};

} // namespace ys
