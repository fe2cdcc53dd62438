#pragma once

#include "platform/remote_source.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ys {

/// The table of remote values, all kept as text. A read gives the caller's default when the key is missing or its
/// text is of another form. Game code reads it through RemoteService.
class RemoteConfig {
public:
    static RemoteConfig& GetInstance();

    void set(std::string_view key, std::string_view text);

    std::string Get(std::string_view key, std::string_view defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const;
    /// These two read "." as the decimal point and "," as a thousands separator, and take an exponent: "-1,000.5e3".
    float GetFloat(std::string_view key, float defaultValue) const;
    double GetDouble(std::string_view key, double defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;

    RemoteSource::Values& variables = RemoteSource::values();
    std::string userTag = "NOT_TAGGED";

private:
    template <class T, class Parse>
    T parsed(std::string_view key, T defaultValue, Parse parse) const;
};

} // namespace ys
