#pragma once

#include "platform/json_fwd.h"

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace ys {

/// The local end of the remote-configuration service: the values of config/remote.json, or of the file given at launch.
class RemoteSource {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Tests may change them in place.
    static Values& values();
    /// Adds the members of a JSON object. A value that is no text counts as its JSON text.
    static void overlay(const Json& object);

    /// A key and its text.
    using Text = std::pair<std::string, std::string>;
    /// In the order of the object they come from.
    using Texts = std::vector<Text>;
    /// The texts that `overlay` would add for that object. Touches no value, so that any thread may make them.
    static Texts texts(const Json& object);
    /// Adds them, taking each text over without a copy; quickest in the order of `Values`.
    static void overlay(std::span<Text> texts);
};

} // namespace ys
