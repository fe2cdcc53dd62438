#include "framework/remote/remote_config.h"

#include "engine/core/format.h"

namespace ys {

namespace {

/// Rewrites an accountant's number, such as "(¤1,000.5)" or "3-", in the plain form.
std::string plainNumber(std::string_view written) {
    std::string text(trim(written));
    if (const auto currency = text.find("¤"); currency != text.npos) text.erase(currency, std::string_view("¤").size());
    text = std::string(trim(text));
    if (text.size() > 2 && text.front() == '(' && text.back() == ')')
        text = "-" + std::string(trim(text.substr(1, text.size() - 2)));
    else if (text.size() > 1 && (text.back() == '-' || text.back() == '+'))
        text = text.back() + text.substr(0, text.size() - 1);

    // Separators count only between the first digit and the fraction.
    const auto firstDigit = text.find_first_of("0123456789");
    for (auto at = firstDigit; at < std::min(text.size(), text.find_first_of(".eE"));)
        text[at] == ',' ? void(text.erase(at, 1)) : void(++at);
    return text;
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
    return parsed(key, defaultValue, [](std::string_view text) { return parseFloat(plainNumber(text)); });
}

double RemoteConfig::GetDouble(std::string_view key, double defaultValue) const {
    return parsed(key, defaultValue, [](std::string_view text) { return parseDouble(plainNumber(text)); });
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
    return parsed(key, defaultValue, parseBool);
}

} // namespace ys
