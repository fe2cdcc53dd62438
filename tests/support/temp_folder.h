/*
 * Creates a uniquely named folder below the system's temporary directory and removes it with its
 * contents when the object is destroyed.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace ys {

/// A fresh folder that goes away with everything in it.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp() replaces the X's in place, so the name must be a writable string.
        std::string name = std::filesystem::temp_directory_path() / "yearshot-test-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
        _path = name;
    }
    ~TempFolder() {
        // With an error code, a failed removal does not throw out of the destructor, which would
        // end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace ys
