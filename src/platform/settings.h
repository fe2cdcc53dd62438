#pragma once

#include "platform/json_fwd.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace ys {

/// The settings of this installation (config/settings.json and what is laid over it): keys, hosts and addresses.
/// A key that is missing or holds another type gives the fallback.
class Settings {
public:
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static bool getBool(std::string_view key, bool fallback = false);

    /// Stores text; getBool also reads "true" and "false".
    static void set(std::string_view key, std::string_view text);
    /// Replaces the members that the object names. Throws std::invalid_argument if one would change its type.
    static void overlay(const Json& object);
    static void clear();
};

/// Reads a file that holds one JSON object, comments allowed. Throws FileError, naming the file, for anything else.
Json readJsonObject(const std::filesystem::path& path);

} // namespace ys
