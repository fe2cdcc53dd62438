#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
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

std::string readAll(const File& file, const fs::path& path) {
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

bool refused(const fs::path& path) {
    if (readFault && readFault(path)) {
        errno = EACCES;
        return true;
    }
    return false;
}

[[noreturn]] void notRegular(const fs::path& path) {
    throw FileError(path.string() + " is not a regular file");
}

/// Links `path` to `aside` through a temporary name, so that `aside` always holds a whole file. Where the disk has no
/// links, the file is copied and synced. On a failure `aside` keeps what it held.
void keepAside(const fs::path& path, const fs::path& aside) {
    const fs::path temporary = aside.string() + ".tmp";
    std::error_code ignored;
    fs::remove(temporary, ignored); // left by a write that was cut short
    if (::link(path.c_str(), temporary.c_str()) != 0) {
        if (errno == ENOENT) {
            return;
        }
        try {
            writeSynced(temporary, Files::readRegular(path).value_or(""));
        } catch (const FileError&) {
            fs::remove(temporary, ignored);
            return;
        }
    }
    if (std::rename(temporary.c_str(), aside.c_str()) != 0) {
        fs::remove(temporary, ignored);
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
    const File file(refused(path) ? nullptr : std::fopen(path.c_str(), "rbe"));
    if (!file) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        fail("open", path);
    }
    return readAll(file, path);
}

std::optional<std::string> Files::readRegular(const fs::path& path) {
    // Looked at before it is opened, since opening a FIFO waits for a writer and opening a device may act on it.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        fail("open", path);
    }
    if (!S_ISREG(info.st_mode)) {
        notRegular(path);
    }
    // Without waiting, and looked at again, in case another file took its place meanwhile.
    const int descriptor = refused(path) ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        fail("open", path);
    }
    const File file(::fdopen(descriptor, "rb"));
    if (!file) {
        ::close(descriptor);
        fail("open", path);
    }
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        notRegular(path);
    }
    return readAll(file, path);
}

void Files::replace(const fs::path& path, std::string_view content, const fs::path& aside) {
    const fs::path temporary = path.string() + ".tmp";
    std::error_code ignored; // a missing folder shows when the file is created
    fs::create_directories(path.parent_path(), ignored);
    try {
        writeSynced(temporary, content);
        if (!aside.empty()) {
            keepAside(path, aside);
        }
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
