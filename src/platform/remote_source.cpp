#include "platform/remote_source.h"

#include <nlohmann/json.hpp>

namespace ys {

RemoteSource::Values& RemoteSource::values() {
    static Values table;
    return table;
}

namespace {

template <class Json>
std::string textOf(const Json& value) {
    return value.is_string() ? value.template get<std::string>() : value.dump();
}

template <class Json>
void overlayObject(RemoteSource::Values& values, const Json& object) {
    for (const auto& [key, value] : object.items()) values[key] = textOf(value);
}

} // namespace

void RemoteSource::overlay(const nlohmann::ordered_json& object) {
    overlayObject(values(), object);
}

void RemoteSource::overlay(const nlohmann::json& object) {
    overlayObject(values(), object);
}

RemoteSource::Texts RemoteSource::texts(const nlohmann::json& object) {
    Texts texts;
    texts.reserve(object.size());
    for (const auto& [key, value] : object.items()) texts.emplace_back(key, textOf(value));
    return texts;
}

void RemoteSource::overlay(std::span<Text> texts) {
    Values& table = values();
    // In key order, each one goes just before the place that the one before it left: no search of the table.
    auto next = table.begin();
    for (auto& [key, text] : texts) next = std::next(table.insert_or_assign(next, std::move(key), std::move(text)));
}

} // namespace ys
