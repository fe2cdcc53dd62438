#include "services/publisher/install_id.h"

#include "platform/preferences.h"
#include "platform/system_random.h"

#include <fmt/format.h>

namespace ys {

std::string installId(std::string_view key) {
    std::string id = Preferences::getString(key);
    if (!id.empty()) return id;
    std::string hex; // 128 bits
    for (int word = 0; word < 4; ++word) hex += fmt::format("{:08x}", SystemRandom::next());
    id = fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                     hex.substr(20));
    Preferences::setString(key, id);
    return id;
}

} // namespace ys
