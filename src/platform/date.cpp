/*
 * Converts between tick counts, calendar fields and text. Calendar work goes through std::chrono's
 * day count, shifted by epochDay, while the time of day is plain arithmetic on the ticks. Both
 * format() methods feed their pattern to expand(), which hands each run of a letter to a callback;
 * clockPiece() serves the letters that they share. Out-of-range sums are pinned to a limit, but
 * impossible fields make fromDate() throw.
 */
#include "platform/date.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace ys {
namespace {

namespace chrono = std::chrono;

// Day 0 is 0001-01-01 in ticks but 1970-01-01 in std::chrono; the two counts differ by these
// 719162 days.
constexpr std::int64_t epochDay = DateTime::unixEpoch().ticks / TimeSpan::TicksPerDay;
// The negated maximum rather than the lowest int64, so that its sign can be flipped without
// overflow.
constexpr TimeSpan minSpan{-TimeSpan::max().ticks};

/// Ticks come from save files, so they may lie outside the calendar.
std::int64_t dayNumber(DateTime date) {
    return std::clamp(date, DateTime{}, DateTime::max()).ticks / TimeSpan::TicksPerDay;
}

chrono::year_month_day civil(DateTime date) {
    return chrono::sys_days(chrono::days(dayNumber(date) - epochDay));
}

// The month is checked before daysInMonth() is asked about it. A leap second, 60, is refused.
bool exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, DateTime::daysInMonth(year, month)) &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

// In "yyyy-MM" the run at 0 has length 4. A run that reaches the end finds nothing further, and
// min() turns that into the pattern's size.
std::size_t runLength(std::string_view pattern, std::size_t start) {
    return std::min(pattern.find_first_not_of(pattern[start], start), pattern.size()) - start;
}

// Drops the sign. The width is a minimum: 123 at width 2 stays "123".
std::string padded(int value, std::size_t width) {
    return fmt::format("{:0{}}", std::abs(value), width);
}

std::string clockPiece(TimeSpan span, char letter, std::size_t count) {
    switch (letter) {
    case 'h':
    case 'H': return padded(span.hours(), count);
    case 'm': return padded(span.minutes(), count);
    case 's': return padded(span.seconds(), count);
    // Half a second is 5000000 ticks, so "fff" gives "500". Padding to 7 digits before the cut
    // keeps leading zeros.
    case 'f': return padded(static_cast<int>(span.ticks % TimeSpan::TicksPerSecond), 7).substr(0, count);
    default: return std::string(count, letter);
    }
}

/// Replaces each run of one letter with `piece(letter, count)`.
template <class Piece>
std::string expand(std::string_view pattern, Piece piece) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size();) {
        // The character after a backslash is copied as it is. A backslash at the very end goes to
        // `piece` like any other character.
        if (pattern[i] == '\\' && i + 1 < pattern.size()) {
            text += pattern[i + 1];
            i += 2;
        } else {
            const std::size_t count = runLength(pattern, i);
            text += piece(pattern[i], count);
            i += count;
        }
    }
    return text;
}

} // namespace

TimeSpan TimeSpan::fromMilliseconds(double milliseconds) {
    const double ticks = milliseconds * TicksPerMillisecond;
    // Checked before rounding, because llround() has no defined result beyond int64. NaN fails
    // this comparison and becomes 0 below.
    if (std::abs(ticks) >= 0x1p63) {
        return ticks > 0 ? max() : minSpan;
    }
    return {std::isnan(ticks) ? 0 : std::llround(ticks)};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    // A sum overflows only when both signs agree, so the sign of `other` tells which limit was
    // passed.
    return __builtin_add_overflow(ticks, other.ticks, &sum.ticks) ? (other.ticks > 0 ? max() : minSpan) : sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan rest;
    // Here the direction is reversed: taking away a negative span overflows upwards.
    return __builtin_sub_overflow(ticks, other.ticks, &rest.ticks) ? (other.ticks < 0 ? max() : minSpan) : rest;
}

std::string TimeSpan::format(std::string_view pattern) const {
    if (pattern.empty()) {
        // Pieces carry no sign, so it is put in front here: minus 90 minutes gives "-01:30:00".
        return (ticks < 0 ? "-" : "") + format(days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss");
    }
    return expand(pattern, [this](char letter, std::size_t count) {
        return letter == 'd' ? padded(days(), count) : clockPiece(*this, letter, count);
    });
}

DateTime DateTime::fromDate(int year, int month, int day, int hour, int minute, int second) {
    if (!exists(year, month, day, hour, minute, second)) {
        throw std::out_of_range(fmt::format("no such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    // The chrono count is negative before 1970; adding epochDay makes it count from year 1.
    const auto days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count() + epochDay;
    return {days * TimeSpan::TicksPerDay + (hour * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond};
}

DateTime DateTime::fromUnixMilliseconds(std::int64_t milliseconds) {
    // Limits the input before the multiplication, which could otherwise overflow.
    constexpr std::int64_t limit = TimeSpan::max().ticks / TimeSpan::TicksPerMillisecond;
    return unixEpoch() + TimeSpan{std::clamp(milliseconds, -limit, limit) * TimeSpan::TicksPerMillisecond};
}

std::optional<DateTime> DateTime::parse(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) {
        return std::nullopt;
    }
    constexpr std::string_view letters = "yMdHms";
    std::array values{1, 1, 1, 0, 0, 0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto slot = letters.find(pattern[i]);
        if (slot == letters.npos ? text[i] != pattern[i] : text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        if (slot != letters.npos) {
            // A digit extends its value while the pattern letter repeats, and starts it anew
            // otherwise: "2024" under yyyy goes 2, 20, 202, 2024. Fields that the pattern lacks
            // keep their starting values.
            values[slot] = (i > 0 && pattern[i - 1] == pattern[i] ? values[slot] * 10 : 0) + (text[i] - '0');
        }
    }
    return std::apply(exists, values) ? std::optional(std::apply(fromDate, values)) : std::nullopt;
}

int DateTime::daysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::string_view DateTime::monthName(int month) {
    static constexpr std::array<std::string_view, 12> names{"January",   "February", "March",    "April",
                                                            "May",       "June",     "July",     "August",
                                                            "September", "October",  "November", "December"};
    // Month 0 wraps to a huge index, so at() throws for it as it does for 13.
    return names.at(month - 1);
}

int DateTime::year() const {
    return static_cast<int>(civil(*this).year());
}
int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(civil(*this).month()));
}
int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(civil(*this).day()));
}

DayOfWeek DateTime::dayOfWeek() const {
    return static_cast<DayOfWeek>((dayNumber(*this) + 1) % 7); // the first date was a Monday
}

std::int64_t DateTime::unixMilliseconds() const {
    // Each side is divided first, so part of a millisecond rounds down before 1970 too.
    return ticks / TimeSpan::TicksPerMillisecond - unixEpoch().ticks / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::addMonths(int months) const {
    // Counts months from year 0, with January as 0. 2024-01-31 plus one month gives 24289, which
    // splits into year 2024 and month 2; the day then drops from 31 to 29.
    const std::int64_t total = std::int64_t{year()} * 12 + month() - 1 + months;
    if (total < 12 || total >= std::int64_t{10000} * 12) {
        return total < 12 ? DateTime{} : max();
    }
    const int newYear = static_cast<int>(total / 12);
    const int newMonth = static_cast<int>(total % 12) + 1;
    return fromDate(newYear, newMonth, std::min(day(), daysInMonth(newYear, newMonth))) + timeOfDay();
}

std::string DateTime::format(std::string_view pattern) const {
    return expand(pattern.empty() ? "yyyy-MM-dd HH:mm:ss" : pattern, [this](char letter, std::size_t count) {
        switch (letter) {
        // One or two letters give the year within its century: 2024 becomes "24" for yy.
        case 'y': return padded(count <= 2 ? year() % 100 : year(), count);
        case 'M':
            return count <= 2 ? padded(month(), count) : std::string(monthName(month()).substr(0, count == 3 ? 3 : 99));
        case 'd': return padded(day(), count);
        default: return clockPiece(timeOfDay(), letter, count);
        }
    });
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The span sum saturates first, then the result is brought back into the calendar.
    return std::clamp(DateTime{(TimeSpan{ticks} + span).ticks}, DateTime{}, max());
}

} // namespace ys
