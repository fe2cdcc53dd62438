/*
 * Gives the time from one optional instant: while it is set, it is the clock, otherwise the
 * system's clock is read. Local time is derived from the same source, so a virtual clock moves
 * both.
 */
#include "platform/device_clock.h"

#include <chrono>
#include <ctime>

namespace ys {
namespace {

std::optional<DateTime> virtualNow;

} // namespace

DateTime DeviceClock::now() {
    const DateTime utc = utcNow();
    const std::time_t seconds = utc.unixMilliseconds() / 1000;
    std::tm local{};
    // The offset is the one in force at that instant, so it follows daylight saving time. If the
    // conversion fails, UTC is given.
    return localtime_r(&seconds, &local) ? utc + TimeSpan{local.tm_gmtoff * TimeSpan::TicksPerSecond} : utc;
}

DateTime DeviceClock::utcNow() {
    if (virtualNow) {
        return *virtualNow;
    }
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds.
    return DateTime::unixEpoch() + TimeSpan{sinceEpoch.count() / 100};
}

void DeviceClock::useReal() {
    virtualNow.reset();
}

void DeviceClock::useVirtual(std::int64_t unixMilliseconds) {
    virtualNow = DateTime::fromUnixMilliseconds(unixMilliseconds);
}

void DeviceClock::advance(TimeSpan span) {
    if (virtualNow) {
        virtualNow = *virtualNow + span;
    }
}

} // namespace ys
