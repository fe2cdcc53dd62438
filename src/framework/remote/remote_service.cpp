/*
 * Hands typed reads of tuning values to the single RemoteConfig instance, with key and default
 * passed on unchanged, so that callers depend on these functions alone.
 */
#include "framework/remote/remote_service.h"

#include "framework/remote/remote_config.h"

namespace ys::RemoteService {

// The text comes back as a string of its own, so the result stays valid after the buffers behind
// key and defaultValue are gone.
std::string getString(std::string_view key, std::string_view defaultValue) {
    return RemoteConfig::GetInstance().Get(key, defaultValue);
}

int getInt(std::string_view key, int defaultValue) {
    return RemoteConfig::GetInstance().GetInt(key, defaultValue);
}

std::int64_t getLong(std::string_view key, std::int64_t defaultValue) {
    return RemoteConfig::GetInstance().GetLong(key, defaultValue);
}

float getFloat(std::string_view key, float defaultValue) {
    return RemoteConfig::GetInstance().GetFloat(key, defaultValue);
}

double getDouble(std::string_view key, double defaultValue) {
    return RemoteConfig::GetInstance().GetDouble(key, defaultValue);
}

bool getBool(std::string_view key, bool defaultValue) {
    return RemoteConfig::GetInstance().GetBool(key, defaultValue);
}

} // namespace ys::RemoteService
