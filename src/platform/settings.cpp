/*
 * Holds the settings as one JSON object in memory, read through getters that check the stored
 * type. overlay() keeps the type of a value that is already there, while set() stores text
 * whatever was there before. The file reader at the end is independent of that object and serves
 * other callers too.
 */
#include "platform/settings.h"

#include "platform/files.h"
#include "platform/json.h"

namespace ys {
namespace {

Json values = Json::object();

// The result refers into the stored object, or to a shared null for a missing key, so it must not
// be kept across a change to the settings.
const Json& lookUp(std::string_view key) {
    static const Json none;
    const auto found = values.find(std::string(key));
    return found == values.end() ? none : *found;
}

} // namespace

std::string Settings::getString(std::string_view key, std::string_view fallback) {
    const auto& value = lookUp(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int Settings::getInt(std::string_view key, int fallback) {
    const auto& value = lookUp(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) {
    const auto& value = lookUp(key);
    return value.is_number() ? value.get<float>() : fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) {
    const auto& value = lookUp(key);
    if (value.is_boolean()) return value.get<bool>();
    // What set() stored.
    if (value == "true" || value == "false") return value == "true";
    return fallback;
}

void Settings::set(std::string_view key, std::string_view text) {
    values[std::string(key)] = text;
}

void Settings::overlay(const Json& object) {
    for (const auto& [key, value] : object.items()) {
        const auto& old = lookUp(key);
        // Integers and floats share the type name "number", so 1 may become 2.5 but not "2". A key
        // that is missing or null takes a value of any type.
        if (!old.is_null() && std::string_view(old.type_name()) != value.type_name()) {
            throw std::invalid_argument("the setting " + key + " must be a " + old.type_name());
        }
        values[key] = value;
    }
}

void Settings::clear() {
    values.clear();
}

Json readJsonObject(const std::filesystem::path& path) {
    const auto text = Files::read(path);
    if (!text) {
        throw FileError(path.string() + ": no such file");
    }
    try {
        // The last two arguments make parse errors throw and let comments pass.
        auto document = Json::parse(*text, nullptr, true, true);
        if (!document.is_object()) {
            throw FileError(path.string() + ": must hold one JSON object");
        }
        return document;
    } catch (const Json::exception& error) {
        throw FileError(path.string() + ": " + error.what());
    }
}

} // namespace ys
