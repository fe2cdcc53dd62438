#pragma once

#include "platform/date.h"

namespace ys {

/// The device's wall clock: the real one, or a virtual one that moves only when it is told to.
class DeviceClock {
public:
    /// Local time.
    static DateTime now();
    static DateTime utcNow();
    static std::int64_t unixMilliseconds() { return utcNow().unixMilliseconds(); }

    static void useReal();
    static void useVirtual(std::int64_t unixMilliseconds);
    /// Moves the virtual clock; the real one ignores it.
    static void advance(TimeSpan span);
};

} // namespace ys
