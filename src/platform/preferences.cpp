/*
 * Holds the preferences as one JSON object in memory, backed by a file. Setters and deletions edit
 * the object and raise a flag, and save() writes only while that flag is up. load() replaces what
 * is in memory, unsaved edits included.
 */
#include "platform/preferences.h"

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace ys {
namespace {

Json values = Json::object();
bool changed = false;
// Up from a failed save until the next successful one or a load, so that repeated attempts log one
// error.
bool failing = false;

std::filesystem::path filePath() {
    return Files::dataFolder() / "preferences.json";
}

// A missing key gives null, which passes none of the getters' type checks and so leads to the
// fallback.
Json lookUp(std::string_view key) {
    return values.value(std::string(key), Json());
}

void store(std::string_view key, Json value) {
    Json& slot = values[std::string(key)];
    // The types are compared as well because Json holds 1 and 1.0 equal: a float 1 stored over an
    // integer 1 would otherwise not reach the file. A new key's slot starts as null, so it counts
    // as changed.
    changed |= slot.type() != value.type() || slot != value;
    slot = std::move(value);
}

} // namespace

bool Preferences::hasKey(std::string_view key) {
    return values.contains(std::string(key));
}

int Preferences::getInt(std::string_view key, int fallback) {
    const Json value = lookUp(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) {
    const Json value = lookUp(key);
    return value.is_number() ? value.get<float>() : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) {
    const Json value = lookUp(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::setInt(std::string_view key, int value) {
    store(key, value);
}
void Preferences::setFloat(std::string_view key, float value) {
    store(key, value);
}
void Preferences::setString(std::string_view key, std::string_view value) {
    store(key, value);
}
void Preferences::deleteKey(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void Preferences::deleteAll() {
    changed |= !values.empty();
    values.clear();
}

void Preferences::load() {
    values.clear();
    changed = failing = false;
    try {
        if (std::filesystem::exists(filePath())) values = readJsonObject(filePath());
    } catch (const std::exception& error) {
        Log::warning("[Preferences::load] Starting without preferences: {}", error.what());
    }
}

void Preferences::save() {
    if (!changed || !Files::hasDataFolder()) return;
    try {
        Files::replace(filePath(), values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
        // Lowered only after the file was replaced; a failure leaves the change pending for the
        // next call.
        changed = failing = false;
    } catch (const FileError& error) {
        if (!std::exchange(failing, true)) Log::error("[Preferences::save] {}", error.what());
    }
}

} // namespace ys
