#pragma once

#include "platform/json_fwd.h"

#include <string_view>

namespace ys {

/// Where the local ends of outside services put what they would have sent: outbox/<name>.jsonl in the data folder,
/// one JSON object a line. A file that grows too large loses its older half. Failures are silent, because the log
/// itself is forwarded here.
class Outbox {
public:
    static constexpr std::string_view Publisher = "publisher";
    static constexpr std::string_view Attribution = "attribution";
    static constexpr std::string_view AppEvents = "app-events";
    static constexpr std::string_view Crash = "crash";
    static constexpr std::string_view Notifications = "notifications";

    static void write(std::string_view name, const Json& record);
};

} // namespace ys
