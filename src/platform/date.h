#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ys {

/// A length of time in ticks of 100 nanoseconds. Arithmetic saturates instead of overflowing.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t ticks = 0;

    static constexpr TimeSpan max() { return {std::numeric_limits<std::int64_t>::max()}; }
    static TimeSpan fromMilliseconds(double milliseconds);
    static TimeSpan fromSeconds(double seconds) { return fromMilliseconds(seconds * 1000); }
    static TimeSpan fromMinutes(double minutes) { return fromSeconds(minutes * 60); }
    static TimeSpan fromHours(double hours) { return fromSeconds(hours * 3600); }
    static TimeSpan fromDays(double days) { return fromSeconds(days * 86400); }

    // The pieces that a countdown shows; all are negative for a negative span.
    int days() const { return static_cast<int>(ticks / TicksPerDay); }
    int hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    int milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    double totalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    double totalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double totalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double totalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double totalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    /// Runs of d, h, m, s and f are the pieces, without a sign; a backslash escapes: "hh\:mm\:ss".
    /// No pattern gives "[-][d.]hh:mm:ss".
    std::string format(std::string_view pattern = {}) const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time without a zone, in ticks since 0001-01-01 00:00: the form in which saves keep times.
/// Arithmetic saturates at the first date and at `max()`.
struct DateTime {
    std::int64_t ticks = 0;

    /// The last tick of 9999-12-31, which stands for "never ends".
    static constexpr DateTime max() { return {3'155'378'975'999'999'999}; }
    static constexpr DateTime unixEpoch() { return {621'355'968'000'000'000}; }
    /// Throws std::out_of_range for a day that does not exist.
    static DateTime fromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime fromUnixMilliseconds(std::int64_t milliseconds);
    /// Reads exactly the form of a pattern made of yyyy, MM, dd, HH, mm, ss and literal characters.
    static std::optional<DateTime> parse(std::string_view text, std::string_view pattern);
    static int daysInMonth(int year, int month);
    /// "January" for 1.
    static std::string_view monthName(int month);

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    DayOfWeek dayOfWeek() const;
    /// Midnight of the same day.
    DateTime date() const { return {ticks - timeOfDay().ticks}; }
    TimeSpan timeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }
    std::int64_t unixMilliseconds() const;

    /// A day that the new month lacks becomes its last.
    DateTime addMonths(int months) const;
    DateTime addDays(double days) const { return *this + TimeSpan::fromDays(days); }
    DateTime addHours(double hours) const { return *this + TimeSpan::fromHours(hours); }
    DateTime addMinutes(double minutes) const { return *this + TimeSpan::fromMinutes(minutes); }
    DateTime addSeconds(double seconds) const { return *this + TimeSpan::fromSeconds(seconds); }

    /// Runs of y, M (MMM and MMMM are names), d, H, m, s and f. No pattern gives "yyyy-MM-dd HH:mm:ss".
    std::string format(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan{} - span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan{ticks} - TimeSpan{other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

} // namespace ys
