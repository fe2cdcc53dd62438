#pragma once

#include "engine/content/json.h"

namespace ys {

/// Works "extends", "params", "with", "repeat" and "overrides" (see docs/content.md) into one plain tree of objects.
/// The top object is named after the last part of `name` unless it has a name. Errors begin with `location`.
Document expandTemplate(const Document& definition, std::string_view name, const std::string& location);

/// Lays `top` over `base`: objects merge member by member, unless `top` says what it is ("type" or "extends").
void overlayJson(Json& base, const Json& top);

/// In an object's definition, a key that begins with a capital names a component.
inline bool isComponentKey(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

} // namespace ys
