#pragma once

#include <unistd.h>

namespace ys {

/// The one `T` of this process, made on first use and never freed, as what it serves may outlive every other static.
/// A child process of a fork has none of its parent's threads, so it makes a `T` of its own. For the main thread.
template <class T>
T& perProcess() {
    static T* instance = nullptr;
    static pid_t process = 0;
    if (!instance || process != getpid()) {
        instance = new T;
        process = getpid();
    }
    return *instance;
}

} // namespace ys
