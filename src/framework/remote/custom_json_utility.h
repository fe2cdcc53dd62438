#pragma once

#include "engine/content/fields.h"
#include "framework/data/text_asset.h"

#include <functional>

namespace ys::CustomJsonUtility {

/// Hands `read` the remote document of that key, and the built-in one when that is missing, null or makes `read` throw.
/// Throws when the built-in document is missing, or is needed and broken.
void readRemote(std::string_view remoteKey, const TextAsset& defaultJson,
                const std::function<void(const Reader&)>& read);

/// The same into anything that can be a field: `TryParseRemote(RemoteKeys::era_data_json, "data/eras.json", eras)`.
template <class T>
bool TryParseRemote(std::string_view remoteKey, const TextAsset& defaultJson, T& result) {
    readRemote(remoteKey, defaultJson, [&](const Reader& reader) { result = readAs<T>(reader); });
    return true;
}

} // namespace ys::CustomJsonUtility
