/*
 * Keeps the remote values as text in one shared table, where a later overlay replaces values of
 * equal key.
 */
#include "platform/remote_source.h"

#include "platform/json.h"

namespace ys {

RemoteSource::Values& RemoteSource::values() {
    static Values table;
    return table;
}

void RemoteSource::overlay(const Json& object) {
    for (const auto& [key, value] : object.items())
        values()[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace ys
