/*
 * Keeps the started routines in one list and moves each on when its wait is over. Starting a
 * routine runs it up to its first wait, where co_await reaches suspend, which notes in the running
 * task what to resume and when. The per-frame and per-kind passes then resume the tasks that are
 * due. Stopping a routine or losing its owner or host only makes isRunning false; its coroutine
 * frame lives until dropEnded.
 */
#include "engine/routines/routine_scheduler.h"

#include "engine/core/frame_clock.h"
#include "engine/scene/component.h"

namespace ys {

RoutineHandle RoutineScheduler::start(Routine routine, const Object* owner, const Component* host) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine));
    task->waiter = task->root._frame;
    if (owner) task->owner = owner->objectId();
    task->host = host;
    if (host) task->hostEpoch = host->_routineEpoch;
    _tasks.push_back(task);
    resume(*task);
    return RoutineHandle(task);
}

bool RoutineScheduler::isRunning(const RoutineTask& task) {
    // The owner is tested first, so the host is not read once the owner is gone. A changed epoch
    // on the host ends all routines started under the earlier one.
    if (task.ended || (task.owner != ObjectId{} && !task.owner.alive())) return false;
    return !task.host || task.host->_routineEpoch == task.hostEpoch;
}

void RoutineScheduler::suspend(std::coroutine_handle<> waiter, const Wait& wait) {
    const FrameClock& clock = FrameClock::current();
    // This may be a routine nested inside the root; resuming it directly continues at the
    // innermost wait.
    _running->waiter = waiter;
    _running->waitKind = wait.kind;
    _running->condition = wait.condition;
    _running->waitFrame = clock.frame;
    _running->wakeTime = (wait.kind == Wait::Kind::RealSeconds ? clock.unscaledNow : clock.now) + wait.seconds;
}

void RoutineScheduler::resumeForFrame() {
    const FrameClock& clock = FrameClock::current();
    resumeDue([&](const RoutineTask& task) {
        // A wait begun in this frame is passed over, which is why even seconds(0) lasts until the
        // next one.
        if (task.waitFrame == clock.frame) return false;
        switch (task.waitKind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::Seconds: return clock.now + FrameClock::tolerance >= task.wakeTime;
        case Wait::Kind::RealSeconds: return clock.unscaledNow + FrameClock::tolerance >= task.wakeTime;
        case Wait::Kind::Condition: return task.condition();
        default: return false;
        }
    });
}

void RoutineScheduler::resumeWaitingFor(Wait::Kind kind) {
    resumeDue([kind](const RoutineTask& task) { return task.waitKind == kind; });
}

template <class IsDue>
void RoutineScheduler::resumeDue(IsDue isDue) {
    // Resumed routines may start others and so grow the list: the fixed count leaves those for a
    // later pass, and indexing survives a reallocation. Nothing may shrink the list meanwhile.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        RoutineTask& task = *_tasks[i];
        try {
            if (isRunning(task) && isDue(task)) resume(task);
        } catch (...) {
            task.ended = true;
            logCurrentException();
        }
    }
}

void RoutineScheduler::resume(RoutineTask& task) {
    // Resumes nest when a routine starts another, so the outer task is put back afterwards;
    // otherwise its next wait would be recorded on the inner one.
    RoutineTask* const outer = std::exchange(_running, &task);
    // Must precede the resume, which may store the condition of the next wait.
    task.condition = nullptr;
    task.waiter.resume();
    _running = outer;
    if (!task.root._frame.done()) return;
    task.ended = true;
    safely([&] { task.root.await_resume(); });
}

void RoutineScheduler::dropEnded() {
    // Their locals are destroyed only once the list is whole again: a destructor may start a routine.
    std::vector<std::shared_ptr<RoutineTask>> ended;
    for (auto& task : _tasks)
        if (!isRunning(*task)) ended.push_back(std::move(task));
    std::erase(_tasks, nullptr);
}

void RoutineScheduler::clear() {
    for (const auto& task : _tasks) task->ended = true;
    dropEnded();
}

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    systemOf<RoutineScheduler>().suspend(waiter, *this);
}

bool RoutineHandle::running() const {
    const auto task = _task.lock();
    return task && RoutineScheduler::isRunning(*task);
}

void RoutineHandle::stop() const {
    // Only a mark, since the routine may be stopping itself and its frame is still executing.
    if (const auto task = _task.lock()) task->ended = true;
}

Wait RoutineHandle::operator co_await() const {
    // Copies the handle, as the awaited one may be a temporary. An empty or expired handle counts
    // as ended, so awaiting it does not suspend.
    return until([handle = *this] { return !handle.running(); });
}

RoutineHandle startTask(const Object* owner, Routine routine) {
    return systemOf<RoutineScheduler>().start(std::move(routine), owner, nullptr);
}

RoutineHandle startTask(Routine routine) {
    return startTask(nullptr, std::move(routine));
}

} // namespace ys
