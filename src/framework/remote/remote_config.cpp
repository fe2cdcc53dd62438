#include "framework/remote/remote_config.h"

#include "engine/core/format.h"

namespace ys {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// A number of the invariant form without its thousands separators, or none for text of any other form. The form is
/// white space, an optional sign, digits that "," may part into groups of any size ("1,5" is 15), each "," standing
/// between two digits, an optional "." with more digits, an optional exponent, and white space. One pass over the text,
/// as remote texts can be very long.
std::optional<std::string> invariantNumber(std::string_view written) {
    const std::string_view text = trim(written);
    std::string plain;
    plain.reserve(text.size());
    std::size_t at = 0;
    const auto sign = [&] {
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) plain += text[at++];
    };
    const auto separator = [&] { return text[at] == ',' && at + 1 < text.size() && isDigit(text[at + 1]); };
    const auto digits = [&](bool grouped) {
        std::size_t count = 0;
        for (; at < text.size() && (isDigit(text[at]) || (grouped && count > 0 && separator())); ++at)
            if (text[at] != ',') plain += text[at], ++count;
        return count;
    };

    sign();
    std::size_t mantissa = digits(true);
    if (at < text.size() && text[at] == '.') plain += text[at++], mantissa += digits(false);
    if (mantissa == 0) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        plain += text[at++];
        sign();
        if (digits(false) == 0) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    return plain;
}

template <class T>
std::optional<T> invariantReal(std::string_view text, std::optional<T> (*parse)(std::string_view)) {
    const auto plain = invariantNumber(text);
    return plain ? parse(*plain) : std::nullopt;
}

} // namespace

RemoteConfig& RemoteConfig::GetInstance() {
    static RemoteConfig instance;
    return instance;
}

void RemoteConfig::set(std::string_view key, std::string_view text) {
    variables[std::string(key)] = text;
}

template <class T, class Parse>
T RemoteConfig::parsed(std::string_view key, T defaultValue, Parse parse) const {
    const auto entry = variables.find(key);
    return entry == variables.end() ? defaultValue : parse(entry->second).value_or(defaultValue);
}

std::string RemoteConfig::Get(std::string_view key, std::string_view defaultValue) const {
    const auto entry = variables.find(key);
    return entry == variables.end() ? std::string(defaultValue) : entry->second;
}

int RemoteConfig::GetInt(std::string_view key, int defaultValue) const {
    return parsed(key, defaultValue, parseInt);
}

std::int64_t RemoteConfig::GetLong(std::string_view key, std::int64_t defaultValue) const {
    return parsed(key, defaultValue, parseInt64);
}

float RemoteConfig::GetFloat(std::string_view key, float defaultValue) const {
    return parsed(key, defaultValue, [](std::string_view text) { return invariantReal(text, parseFloat); });
}

double RemoteConfig::GetDouble(std::string_view key, double defaultValue) const {
    return parsed(key, defaultValue, [](std::string_view text) { return invariantReal(text, parseDouble); });
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
    return parsed(key, defaultValue, parseBool);
}

} // namespace ys
