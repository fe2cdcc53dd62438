#include "platform/remote_source.h"

#include "platform/json.h"

namespace ys {

RemoteSource::Values& RemoteSource::values() {
    static Values table;
    return table;
}

namespace {

std::string textOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

void RemoteSource::overlay(const Json& object) {
    for (const auto& [key, value] : object.items()) values()[key] = textOf(value);
}

RemoteSource::Texts RemoteSource::texts(const Json& object) {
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
