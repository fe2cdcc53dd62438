/*
 * Turns numbers into text by way of decimal digits. numberText() converts the value to a Decimal,
 * then chooses by the pattern: the shortest form, a letter code or a picture. Except for
 * hexadecimal, these routes end in layOut(), which rounds the digits and places signs, zeros,
 * commas and the point. Rounding works on the decimal digits, not the binary value, so 2.675 under
 * "F2" gives "2.68".
 */
#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace ys {
namespace {

/// A number as decimal digits: 0.<digits> times ten to the `point`. Zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    // Places outside the stored digits read as 0, which supplies leading and trailing zeros.
    char digit(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    // A number rounded to zero loses its minus: -0.04 with one decimal is "0.0".
    std::string sign() const { return negative && !digits.empty() ? "-" : ""; }

    void dropTrailingZeros() { digits.erase(digits.find_last_not_of('0') + 1); }

    // Rounds to `count` digits. Nines at the end would carry, so they are dropped and the digit
    // before them rises. If none is left, the number gains a place: 9.96 kept to two digits goes
    // from "996" at point 1 to "1" at point 2, which is 10.
    void keepDigits(int count) {
        const bool up = digit(count) >= '5';
        digits.resize(std::clamp(count, 0, static_cast<int>(digits.size())));
        if (up) {
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits.push_back('0');
                ++point;
            }
            ++digits.back();
        }
        dropTrailingZeros();
    }
};

template <class T>
Decimal toDecimal(T value) {
    char buffer[40];
    Decimal number;
    number.negative = value < 0;
    if constexpr (std::is_integral_v<T>) {
        // Steps over the minus sign instead of negating the value, which would overflow for the
        // lowest integer.
        number.digits.assign(buffer + number.negative, std::to_chars(buffer, std::end(buffer), value).ptr);
        number.point = static_cast<int>(number.digits.size());
    } else {
        // Without a precision this gives the shortest digits that read back as the value: 12.5 is
        // "1.25e+01", hence digits "125" and point 2.
        char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
        char* exponent = std::find(buffer, end, 'e');
        number.point = *parseInt(std::string_view(exponent + 1, end)) + 1;
        number.digits.assign(buffer, exponent);
        std::erase(number.digits, '.');
    }
    number.dropTrailingZeros();
    return number;
}

struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    std::string prefix{};
    std::string suffix{};
};

std::string layOut(Decimal number, const Layout& layout) {
    // Rounding can move the point, so it comes before the point is read.
    number.keepDigits(number.point + layout.maxDecimals);
    const int point = number.digits.empty() ? 0 : number.point;
    std::string text = number.sign() + layout.prefix;
    // `left` counts the whole places still to write. The number 7 with a minWhole of 3 reads
    // digits -2, -1 and 0 and gives "007". A comma follows wherever a multiple of three places
    // remains.
    for (int left = std::max(point, layout.minWhole); left > 0; --left) {
        text += number.digit(point - left);
        if (layout.grouped && left > 1 && left % 3 == 1) {
            text += ',';
        }
    }
    // 0.05 has one digit and point -1, which makes two decimals.
    const int decimals = std::max(layout.minDecimals, static_cast<int>(number.digits.size()) - point);
    for (int i = 0; i < decimals; ++i) {
        text.append(i == 0 ? "." : "").push_back(number.digit(point + i));
    }
    return text + layout.suffix;
}

std::string scientific(Decimal number, int decimals, char letter, int exponentDigits) {
    // Rounded before the exponent is taken: 9.99 under "E1" becomes 10 and gives "1.0E+001".
    number.keepDigits(decimals + 1);
    const int exponent = number.digits.empty() ? 0 : number.point - 1;
    number.point = 1;
    return fmt::format("{}{}{:+0{}}", layOut(number, {1, decimals, decimals}), letter, exponent, exponentDigits + 1);
}

std::string general(const Decimal& number, bool whole) {
    const int digits = static_cast<int>(number.digits.size());
    // Values from 0.0001 to just below 1E+15 are written out; smaller or larger ones get an
    // exponent.
    if (!whole && digits > 0 && (number.point > 15 || number.point < -3)) {
        return scientific(number, digits - 1, 'E', 2);
    }
    return layOut(number, {.maxDecimals = digits - number.point});
}

/// "0" is a digit that always shows, "#" one that shows when it matters; the rest stands around the number.
std::string picture(Decimal number, std::string_view pattern) {
    // With "#,##0.0" this ends up grouped, with one whole digit and one decimal at least, so
    // 1234.56 gives "1,234.6".
    Layout layout{.minWhole = 0};
    bool started = false;
    bool inDecimals = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '0' || c == '#') {
            started = true;
            layout.maxDecimals += inDecimals;
            if (c == '0' && inDecimals) {
                // A 0 also makes the "#" places before it show: "0.#0" has two decimals at all
                // times.
                layout.minDecimals = layout.maxDecimals;
            } else if (c == '0') {
                ++layout.minWhole;
            }
        } else if (c == '.') {
            started = inDecimals = true;
        } else if (c == ',' && started) {
            layout.grouped = true;
        } else {
            // A percent sign multiplies by 100 by moving the point; behind a backslash it is plain
            // text.
            number.point += c == '%' ? 2 : 0;
            (started ? layout.suffix : layout.prefix) += c == '\\' && i + 1 < pattern.size() ? pattern[++i] : c;
        }
    }
    return started ? layOut(number, layout) : layout.prefix;
}

template <class T>
std::string numberText(T value, std::string_view pattern) {
    constexpr bool whole = std::is_integral_v<T>;
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
    Decimal number = toDecimal(value);
    if (pattern.empty()) {
        return general(number, whole);
    }
    const char letter = toUpper(pattern.substr(0, 1))[0];
    // A letter with at most two digits is a code; any other pattern is a picture.
    if (letter < 'A' || letter > 'Z' || pattern.size() > 3 ||
        pattern.find_first_not_of("0123456789", 1) != pattern.npos) {
        return picture(number, pattern);
    }
    const auto precision = parseInt(pattern.substr(1));
    const int decimals = precision.value_or(2);
    if (letter == 'F' || letter == 'N') {
        return layOut(number, {1, decimals, decimals, letter == 'N'});
    }
    if (letter == 'P') {
        // 0.256 under "P0" becomes 25.6 and prints as "26%".
        number.point += 2;
        return layOut(number, {1, decimals, decimals, true, "", "%"});
    }
    if (letter == 'E') {
        return scientific(number, precision.value_or(6), pattern[0], 3);
    }
    // "D" and "X" exist for whole numbers only; with a floating value they reach the error below.
    if constexpr (whole) {
        if (letter == 'D') {
            return layOut(number, {.minWhole = std::max(1, precision.value_or(1))});
        }
        if (letter == 'X') {
            const std::string hex = fmt::format("{:0{}x}", value, std::max(1, precision.value_or(1)));
            return pattern[0] == 'X' ? toUpper(hex) : hex;
        }
    }
    throw FormatError(fmt::format("the number pattern \"{}\" does not fit its value", pattern));
}

} // namespace

// float and double keep their own type up to here, so 0.1f prints as "0.1" and not with the extra
// digits of its double.
std::string FormatArg::text(std::string_view pattern) const {
    return std::visit(
        [pattern]<class T>(const T& value) -> std::string {
            if constexpr (std::is_arithmetic_v<T>) {
                return numberText(value, pattern);
            } else if constexpr (std::is_same_v<T, Custom>) {
                return value(pattern);
            } else {
                return value;
            }
        },
        _value);
}

std::string toText(float value) {
    return numberText(value, {});
}
std::string toText(double value) {
    return numberText(value, {});
}

} // namespace ys
