#include "services/publisher/install_id.h"

#include "engine/core/random.h"
#include "platform/device_clock.h"
#include "platform/preferences.h"

namespace ys {

std::string installId(std::string_view key, std::int64_t salt) {
    std::string id = Preferences::getString(key);
    if (!id.empty()) return id;
    RandomGenerator random(DeviceClock::utcNow().ticks ^ salt);
    for (const char mark : std::string_view("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"))
        id += mark == 'x' ? "0123456789abcdef"[random.range(0, 16)] : mark;
    Preferences::setString(key, id);
    return id;
}

} // namespace ys
