#pragma once

#include "platform/device_clock.h"

#include <cstdlib>
#include <ctime>

namespace ys {

/// Where the device's clock stands when a test starts: 2025-03-12 12:00 UTC, a Wednesday.
inline constexpr std::int64_t testClockStart = 1'741'780'800'000;

/// Stops the device's clock at testClockStart, in UTC, as a scripted launch does: a test that reads the time gets the
/// same answer alone, after others and when it runs again.
inline void useTestClock() {
    setenv("TZ", "UTC", 1);
    tzset();
    DeviceClock::useVirtual(testClockStart);
}

} // namespace ys
