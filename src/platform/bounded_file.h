#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace ys {

/// Appends a record and a line break to a file that never grows past `limit` bytes: when it would, the older half
/// goes. The cut falls before a line that starts with `recordStart`. It gives way to the save: on a disk that would be
/// left without the room that the save keeps, nothing is written. Answers whether the record was written.
bool appendBounded(const std::filesystem::path& path, std::string_view record, std::size_t limit, char recordStart);

} // namespace ys
