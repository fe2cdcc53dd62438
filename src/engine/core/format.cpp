/*
 * Fills composite formats, parses numbers and offers small text helpers. formatTextList() copies
 * plain text and passes the inside of each pair of braces to formatItem(), which picks the value,
 * has FormatArg turn it into text and pads it. The public number parsers share parseNumber(),
 * which also reads the index and width of an item.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ys {
namespace {

// "0,-6:00" splits into index 0, width -6 and pattern "00"; the value 7 then becomes "07" and four
// spaces.
std::string formatItem(std::string_view item, std::span<const FormatArg> args) {
    const auto colon = item.find(':');
    const auto head = item.substr(0, colon);
    const auto comma = head.find(',');
    const auto index = parseInt(head.substr(0, comma));
    // A missing width counts as 0, while one that does not parse is empty and is rejected below.
    const auto width = comma == head.npos ? 0 : parseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(args) || !width || *width < -1000 || *width > 1000) {
        throw FormatError("the format item {" + std::string(item) + "} does not fit its values");
    }
    std::string text = args[*index].text(colon == item.npos ? std::string_view() : item.substr(colon + 1));
    const auto padding = std::max<std::ptrdiff_t>(0, std::abs(*width) - std::ssize(text));
    // A positive width pads on the left, a negative one on the right. Length is counted in bytes,
    // and a longer text is not cut.
    return text.insert(*width < 0 ? text.size() : 0, padding, ' ');
}

template <class T>
std::optional<T> parseNumber(std::string_view text) {
    text = trim(text);
    // std::from_chars accepts no leading plus, so it is removed here. "+-5" keeps its plus and
    // therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // All of the text must be used, so "12px" gives nothing. The last test turns away "inf" and
    // "nan", which std::from_chars accepts for floating types.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Moves each letter by the distance between the alphabets; other bytes, including those of UTF-8
// sequences, stay as they are.
std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + 26) {
            c = static_cast<char>(c - from + to);
        }
    }
    return result;
}

} // namespace

// Doubled braces are tested before items, so "{{0}}" gives "{0}" and uses no value.
std::string formatTextList(std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            result += c;
        } else if (i + 1 < format.size() && format[i + 1] == c) {
            result += format[++i];
        } else if (const auto close = format.find('}', i); c == '{' && close != format.npos) {
            // The item ends at the first closing brace, so a pattern cannot contain one.
            result += formatItem(format.substr(i + 1, close - i - 1), args);
            i = close;
        } else {
            throw FormatError("unmatched brace in the format \"" + std::string(format) + '"');
        }
    }
    return result;
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}
std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parseNumber<std::int64_t>(text);
}
std::optional<float> parseFloat(std::string_view text) {
    return parseNumber<float>(text);
}
std::optional<double> parseDouble(std::string_view text) {
    return parseNumber<double>(text);
}

std::optional<bool> parseBool(std::string_view text) {
    const std::string word = toLower(trim(text));
    if (word != "true" && word != "false") {
        return std::nullopt;
    }
    return word == "true";
}

// The result points into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(space);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(space) - first + 1);
}

// "a,,b" gives "a", an empty piece and "b".
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        result.append(i == 0 ? std::string_view() : separator).append(pieces[i]);
    }
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search resumes behind each match, so inserted text is not searched again: replacing "a"
    // by "aa" ends. An empty `from` changes nothing.
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}
std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

} // namespace ys
