#pragma once

#include <coroutine>
#include <utility>

namespace ys {

/// A coroutine that yields values, one for each call of next(). An error ends it and reaches that caller.
template <class T>
class Generator {
public:
    struct promise_type {
        Generator get_return_object() { return Generator(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        std::suspend_always yield_value(T yielded) {
            value = std::move(yielded);
            return {};
        }
        void return_void() const {}
        void unhandled_exception() const { throw; }

        T value{};
    };

    Generator(Generator&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Generator() {
        if (_frame) _frame.destroy();
    }

    /// False once it has ended.
    bool next() {
        if (!_frame.done()) _frame.resume();
        return !_frame.done();
    }
    const T& current() const { return _frame.promise().value; }

private:
    explicit Generator(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

} // namespace ys
