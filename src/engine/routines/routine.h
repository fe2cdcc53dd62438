#pragma once

#include "engine/core/object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace ys {

struct RoutineTask;

/// What a routine waits for. Made by the functions below and used with co_await.
struct Wait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}
};

inline Wait nextFrame() {
    return {Wait::Kind::Frame};
}
/// After the late step of this frame; of the next one when this frame is already ending.
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait physicsStep() {
    return {Wait::Kind::PhysicsStep};
}
/// Game time. Always waits at least one frame.
inline Wait seconds(float duration) {
    return {Wait::Kind::Seconds, duration};
}
inline Wait realSeconds(float duration) {
    return {Wait::Kind::RealSeconds, duration};
}
/// Tested at once, then once a frame. Capture by reference: the routine's locals outlive the wait, and g++ 12 destroys
/// a lambda's copies twice when it stands inside a co_await expression.
inline Wait until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// The return type of a coroutine that runs over several frames. Nothing happens until it is given to
/// Component::start or awaited by another routine, which then also receives its errors. Take parameters by value, and
/// write routines as functions: a lambda's captures die with the lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeParent {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().parent;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeParent final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> parent = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) const {
        _frame.promise().parent = parent;
        return _frame;
    }
    void await_resume() const {
        if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
    }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// A started routine. Safe to keep after its end; awaiting it waits for that end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

    bool running() const;
    /// A routine that stops itself goes on to its next wait.
    void stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineTask> _task;
};

/// Starts a routine that ends only with `owner` (a component that may be inactive meanwhile, or a data asset).
RoutineHandle startTask(const Object* owner, Routine routine);
/// Starts a routine that belongs to nobody and so must use handles for all that it touches.
RoutineHandle startTask(Routine routine);

} // namespace ys
