#pragma once

#include "framework/remote/remote_keys.h"

#include <cstdint>
#include <string>

/// The one door to the tuning values. Read a value where it is used, with its default; nothing is cached or logged.
namespace ys::RemoteService {

std::string getString(std::string_view key, std::string_view defaultValue);
int getInt(std::string_view key, int defaultValue);
std::int64_t getLong(std::string_view key, std::int64_t defaultValue);
float getFloat(std::string_view key, float defaultValue);
double getDouble(std::string_view key, double defaultValue);
bool getBool(std::string_view key, bool defaultValue);

} // namespace ys::RemoteService
