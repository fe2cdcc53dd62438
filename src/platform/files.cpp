#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace ys {
namespace {

namespace fs = std::filesystem;

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

fs::path currentFolder;
std::function<bool(WriteStep)> fault;
std::function<bool(const fs::path&)> readFault;
std::optional<std::uintmax_t> freeSpace;

/// Room enough for several saves, each written beside the old one before it replaces it, and for the small files of
/// preferences and queues that are written the same way.
constexpr std::uintmax_t reservedBytes = 1 << 20;

[[noreturn]] void fail(const char* action, const fs::path& path) {
    throw FileError(std::string("cannot ") + action + ' ' + path.string() + ": " + std::strerror(errno));
}

bool allowed(WriteStep step) {
    if (fault && fault(step)) {
        errno = EIO;
        return false;
    }
    return true;
}

void writeSynced(const fs::path& path, std::string_view content) {
    const File file(allowed(WriteStep::Create) ? std::fopen(path.c_str(), "wbe") : nullptr);
    if (!file) {
        fail("create", path);
    }
    if (!allowed(WriteStep::Write) || std::fwrite(content.data(), 1, content.size(), file.get()) != content.size() ||
        std::fflush(file.get()) != 0) {
        fail("write", path);
    }
    if (!allowed(WriteStep::Sync) || ::fsync(fileno(file.get())) != 0) {
        fail("sync", path);
    }
}

/// Makes a rename last through a power cut. Without it the old content would still be whole, so a failure is harmless.
void syncFolder(const fs::path& folder) {
    if (const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

const fs::path& Files::dataFolder() {
    if (!hasDataFolder()) {
        throw FileError("no data folder has been set");
    }
    return currentFolder;
}

bool Files::hasDataFolder() {
    return !currentFolder.empty();
}

void Files::setDataFolder(const fs::path& folder) {
    currentFolder.clear();
    if (folder.empty()) {
        return;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw FileError("cannot create the data folder " + folder.string() + ": " + error.message());
    }
    if (::access(folder.c_str(), W_OK) != 0) {
        fail("write to the data folder", folder);
    }
    currentFolder = fs::absolute(folder);
}

fs::path Files::defaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
        return fs::path(dataHome) / "yearshot";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/yearshot";
}

std::optional<std::string> Files::read(const fs::path& path) {
    const bool refused = readFault && readFault(path);
    const File file(refused ? nullptr : std::fopen(path.c_str(), "rbe"));
    if (refused) {
        errno = EACCES;
    }
    if (!file) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        fail("open", path);
    }
    std::string content;
    char buffer[16384];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) {
        content.append(buffer, count);
    }
    if (std::ferror(file.get())) {
        fail("read", path);
    }
    return content;
}

void Files::replace(const fs::path& path, std::string_view content) {
    const fs::path temporary = path.string() + ".tmp";
    std::error_code ignored; // a missing folder shows when the file is created
    fs::create_directories(path.parent_path(), ignored);
    try {
        writeSynced(temporary, content);
        if (!allowed(WriteStep::Rename) || std::rename(temporary.c_str(), path.c_str()) != 0) {
            fail("replace", path);
        }
    } catch (const FileError&) {
        fs::remove(temporary, ignored);
        throw;
    }
    syncFolder(path.parent_path());
}

void Files::setFault(std::function<bool(WriteStep)> fails) {
    fault = std::move(fails);
}

void Files::setReadFault(std::function<bool(const fs::path&)> fails) {
    readFault = std::move(fails);
}

bool Files::leavesRoom(const fs::path& path, std::uintmax_t bytes) {
    std::uintmax_t available = 0;
    if (freeSpace) {
        available = *freeSpace;
    } else {
        std::error_code error;
        const fs::path folder = path.parent_path();
        available = fs::space(fs::exists(folder, error) ? folder : folder.parent_path(), error).available;
        if (error) {
            return true; // a disk that does not say is left to the write itself
        }
    }
    return available >= bytes && available - bytes >= reservedBytes;
}

void Files::setFreeSpace(std::optional<std::uintmax_t> bytes) {
    freeSpace = bytes;
}

} // namespace ys
