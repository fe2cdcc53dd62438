#include "platform/remote_source.h"

#include <nlohmann/json.hpp>

namespace ys {

RemoteSource::Values& RemoteSource::values() {
    static Values table;
    return table;
}

namespace {

template <class Json>
void overlayObject(RemoteSource::Values& values, const Json& object) {
    for (const auto& [key, value] : object.items())
        values[key] = value.is_string() ? value.template get<std::string>() : value.dump();
}

} // namespace

void RemoteSource::overlay(const nlohmann::ordered_json& object) {
    overlayObject(values(), object);
}

void RemoteSource::overlay(const nlohmann::json& object) {
    overlayObject(values(), object);
}

} // namespace ys
