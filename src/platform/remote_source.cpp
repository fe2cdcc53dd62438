#include "platform/remote_source.h"

#include <nlohmann/json.hpp>

namespace ys {

RemoteSource::Values& RemoteSource::values() {
    static Values table;
    return table;
}

void RemoteSource::overlay(const nlohmann::ordered_json& object) {
    for (const auto& [key, value] : object.items())
        values()[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace ys
