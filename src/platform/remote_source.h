#pragma once

#include "platform/json_fwd.h"

#include <map>
#include <string>

namespace ys {

/// The local end of the remote-configuration service: the values of config/remote.json, or of the file given at launch.
class RemoteSource {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Tests may change them in place.
    static Values& values();
    /// Adds the members of a JSON object. A value that is no text counts as its JSON text.
    static void overlay(const Json& object);
};

} // namespace ys
