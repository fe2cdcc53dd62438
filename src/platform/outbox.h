#pragma once

#include "platform/json_fwd.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace ys {

/// Where the local ends of outside services put what they would have sent: outbox/<name>.jsonl in the data folder,
/// one JSON object a line. A file that grows too large loses its older half. Failures are silent, because the log
/// itself is forwarded here. The outbox gives way to the save: no line is written, and no file is kept, where the disk
/// would be left without the room that the save keeps.
class Outbox {
public:
    static constexpr std::string_view Publisher = "publisher";
    static constexpr std::string_view Attribution = "attribution";
    static constexpr std::string_view AppEvents = "app-events";
    static constexpr std::string_view Crash = "crash";
    static constexpr std::string_view Notifications = "notifications";

    static void write(std::string_view name, const Json& record);
    /// Before `bytes` of the save at `save` are written: while the disk would keep less than the save's room, the
    /// outbox's files go, the oldest first. Answers how many went.
    static int giveWay(const std::filesystem::path& save, std::uintmax_t bytes);
};

} // namespace ys
