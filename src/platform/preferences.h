#pragma once

#include <string>
#include <string_view>

namespace ys {

/// The small key-value store beside the save file (preferences.json). Changes reach the disk at the end of the frame.
/// A read of a key that holds another type gives the fallback.
class Preferences {
public:
    static bool hasKey(std::string_view key);
    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});

    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static void deleteKey(std::string_view key);
    static void deleteAll();

    /// Reads the data folder's file; a missing or damaged one gives an empty store.
    static void load();
    /// Writes the file if anything has changed. A failure is logged once and the write is tried again on the next call.
    static void save();
};

} // namespace ys
