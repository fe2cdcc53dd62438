/*
 * Appends one record to a size-limited file, first checking disk room and, if needed, dropping
 * older records.
 */
#include "platform/bounded_file.h"

#include "platform/files.h"

#include <fstream>

namespace ys {

bool appendBounded(const std::filesystem::path& path, std::string_view record, std::size_t limit, char recordStart) {
    // A record under half the limit always fits beside the kept half.
    if (record.size() >= limit / 2 || !Files::leavesRoom(path, record.size() + 1)) {
        return false;
    }
    std::error_code missing;
    const auto size = std::filesystem::file_size(path, missing);
    if (missing) {
        // Reusing the error code keeps a failure from throwing; opening the file then fails and
        // gives false.
        std::filesystem::create_directories(path.parent_path(), missing);
    } else if (size + record.size() >= limit) {
        // The newer half is written beside the file before it replaces it.
        if (!Files::leavesRoom(path, limit / 2)) {
            return false;
        }
        try {
            const std::string old = Files::read(path).value_or("");
            // With limit 1000 and 900 old bytes, the search starts at 400, so at most 499 bytes
            // stay.
            const auto cut = old.find(std::string{'\n', recordStart}, old.size() - std::min(old.size(), limit / 2));
            Files::replace(path, cut == old.npos ? "" : old.substr(cut + 1));
        } catch (const FileError&) {
            return false;
        }
    }
    std::ofstream file(path, std::ios::app | std::ios::binary);
    return static_cast<bool>(file << record << '\n' << std::flush);
}

} // namespace ys
