/*
 * Appends JSON records as lines to one file for each name, and deletes such files when the save
 * needs their disk space. Without a data folder, both operations do nothing.
 */
#include "platform/outbox.h"

#include "platform/bounded_file.h"
#include "platform/files.h"
#include "platform/json.h"

#include <algorithm>
#include <vector>

namespace ys {
namespace {

std::filesystem::path folder() {
    return Files::dataFolder() / "outbox";
}

} // namespace

void Outbox::write(std::string_view name, const Json& record) {
    constexpr std::size_t limit = 2 << 20;
    if (Files::hasDataFolder()) {
        appendBounded(folder() / (std::string(name) + ".jsonl"),
                      record.dump(-1, ' ', false, Json::error_handler_t::replace), limit, '{');
    }
}

int Outbox::giveWay(const std::filesystem::path& save, std::uintmax_t bytes) {
    if (!Files::hasDataFolder() || Files::leavesRoom(save, bytes)) return 0;
    namespace fs = std::filesystem;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder(), error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error)) files.emplace_back(entry->last_write_time(error), entry->path());
    // Pairs compare by time first, so the least recently written file leads and the path settles
    // ties.
    std::ranges::sort(files);
    int gone = 0;
    for (const auto& [time, path] : files) {
        // Room is measured again before each removal, so that deletion stops as soon as there is
        // enough.
        if (Files::leavesRoom(save, bytes)) break;
        gone += fs::remove(path, error);
    }
    return gone;
}

} // namespace ys
