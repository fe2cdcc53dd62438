#include "platform/date.h"

#include "engine/core/format.h"
#include "platform/device_clock.h"

#include <gtest/gtest.h>

namespace ys {
namespace {

TEST(Date, KnowsTheCalendar) {
    const auto date = DateTime::fromUnixMilliseconds(1'700'000'000'000);
    EXPECT_EQ(date.ticks, 638'355'968'000'000'000);
    EXPECT_EQ(date.format(), "2023-11-14 22:13:20");
    EXPECT_EQ(date.format("d MMMM yy"), "14 November 23");
    EXPECT_EQ(date.dayOfWeek(), DayOfWeek::Tuesday);
    EXPECT_EQ(DateTime{}.format(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::max().format(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::fromDate(2024, 3, 31, 8).addMonths(-1), DateTime::fromDate(2024, 2, 29, 8));
    EXPECT_EQ(DateTime::fromDate(2024, 12, 5).addMonths(1), DateTime::fromDate(2025, 1, 5));
    EXPECT_THROW(DateTime::fromDate(2023, 2, 29), std::out_of_range);
}

TEST(Date, SaturatesInsteadOfOverflowing) {
    const auto date = DateTime::unixEpoch();
    EXPECT_EQ(date + TimeSpan::max(), DateTime::max());
    EXPECT_EQ(date - TimeSpan::max(), DateTime{});
    EXPECT_EQ(date.addDays(1e30), DateTime::max());
    EXPECT_EQ(DateTime::max().addMonths(1), DateTime::max());
    EXPECT_EQ(DateTime::fromUnixMilliseconds(INT64_MAX), DateTime::max());
}

TEST(Date, ParsesOnlyTheExactForm) {
    EXPECT_EQ(DateTime::parse("03.2025", "MM.yyyy"), DateTime::fromDate(2025, 3, 1));
    for (const char* text : {"3.2025", "2025.03", "13.2025", "03-2025", "03.0000", "0x.2025"})
        EXPECT_FALSE(DateTime::parse(text, "MM.yyyy")) << text;
}

TEST(Date, SpansFormatAsCountdowns) {
    const auto span = TimeSpan::fromSeconds(2 * 86400 + 3 * 3600 + 4 * 60 + 5);
    EXPECT_EQ(formatText("{0:hh\\:mm\\:ss} ago", span), "03:04:05 ago");
    EXPECT_EQ(span.format("d\\g\\ hh\\s"), "2g 03s");
    EXPECT_EQ((TimeSpan{} - span).format(), "-2.03:04:05");
}

TEST(Date, TheVirtualClockMovesOnlyWhenToldAndKnowsTheZone) {
    setenv("TZ", "EAST-3", 1);
    tzset();
    DeviceClock::useVirtual(1000);
    DeviceClock::advance(TimeSpan::fromSeconds(2));
    EXPECT_EQ(DeviceClock::unixMilliseconds(), 3000);
    EXPECT_EQ(DeviceClock::now().format(), "1970-01-01 03:00:03");
}

} // namespace
} // namespace ys
