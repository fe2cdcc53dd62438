#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ys {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The steps of `Files::replace`, in order.
enum class WriteStep { Create, Write, Sync, Rename };

/// The persistent data folder, and whole-file reads and writes.
class Files {
public:
    /// Throws FileError when no folder has been set, so that nothing is ever written to a player's folder by accident.
    static const std::filesystem::path& dataFolder();
    static bool hasDataFolder();
    /// Creates the folder, or throws FileError. An empty path unsets it.
    static void setDataFolder(const std::filesystem::path& folder);
    /// "yearshot" under the XDG data home.
    static std::filesystem::path defaultDataFolder();

    /// Nothing when the file does not exist. Throws FileError when it exists and cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& path);
    /// As `read`, but what is not a regular file (a FIFO, a device, a folder) fails at once, without waiting on it.
    static std::optional<std::string> readRegular(const std::filesystem::path& path);
    /// Writes a temporary file, syncs it and renames it over `path`, so that the file holds the old content or the new,
    /// whatever happens. Creates missing folders. Throws FileError.
    ///
    /// With `keepAside`, the old file is first linked there in one step (copied where the disk has no links), so that
    /// `keepAside` then holds the old content whole. Failing that is no failure of the write: `keepAside` keeps what
    /// it held.
    static void replace(const std::filesystem::path& path, std::string_view content,
                        const std::filesystem::path& keepAside = {});

    /// For tests: `replace` fails at each step for which this answers true. Empty switches it off. The save's thread
    /// calls it too: set it only while no save is being written.
    static void setFault(std::function<bool(WriteStep)> fails);
    /// For tests: `read` of a path for which this answers true fails as a file that the game may not read.
    static void setReadFault(std::function<bool(const std::filesystem::path&)> fails);

    /// Whether the disk that holds `path` keeps room for the save after `bytes` more. What the game only keeps for
    /// itself, such as the log and the outbox, asks this first and gives way.
    static bool leavesRoom(const std::filesystem::path& path, std::uintmax_t bytes);
    /// For tests: the free bytes that `leavesRoom` sees. None asks the disk.
    static void setFreeSpace(std::optional<std::uintmax_t> bytes);
};

} // namespace ys
