#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Numbers to text and back. Nothing here depends on the process locale.

namespace ys {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a composite format: a number, a text, or anything with `std::string format(std::string_view) const`.
class FormatArg {
public:
    template <std::integral T>
    FormatArg(T value) : _value(static_cast<std::int64_t>(value)) {}
    FormatArg(bool value) : _value(std::string(value ? "True" : "False")) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(const char* value) : _value(std::string(value)) {}
    FormatArg(std::string_view value) : _value(std::string(value)) {}
    FormatArg(std::string value) : _value(std::move(value)) {}
    template <class T>
    requires requires(const T& value) { value.format(std::string_view()); }
    FormatArg(const T& value) : _value(Custom([value](std::string_view pattern) { return value.format(pattern); })) {}

    /// The value as text. Texts ignore the pattern.
    std::string text(std::string_view pattern = {}) const;

private:
    using Custom = std::function<std::string(std::string_view)>;
    std::variant<std::int64_t, float, double, std::string, Custom> _value;
};

/// Fills "{index[,width][:pattern]}" items; "{{" and "}}" are braces. Throws FormatError when the format does not fit.
std::string formatTextList(std::string_view format, std::span<const FormatArg> args);

/// `formatText("{0}/{1:00}", 3, 7)` is "3/07".
template <class... Args>
std::string formatText(std::string_view format, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return formatTextList(format, {list.begin(), list.size()});
}

/// One number by a pattern: "D2", "F1", "N0" (grouped), "P0", "E3", "X2", or a picture such as "00", "0.##", "#,##0.0".
/// Halves round away from zero, judged on the digits that `toText` prints.
inline std::string formatNumber(const FormatArg& value, std::string_view pattern) {
    return value.text(pattern);
}

/// The shortest text that reads back as the same value: "0.1", "250", "1E+20".
std::string toText(float value);
std::string toText(double value);
template <std::integral T>
std::string toText(T value) {
    return FormatArg(value).text();
}

// Strict parsing: surrounding white space and a sign are allowed, anything else (or an overflow) gives nothing.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> parseBool(std::string_view text);

std::string_view trim(std::string_view text);
/// Keeps empty pieces: an empty text gives one.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

} // namespace ys
