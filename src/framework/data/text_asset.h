#pragma once

#include <string>
#include <string_view>

namespace ys {

class Reader;
class Writer;

/// A text file of the project, named by its path: "data/eras.json". In content it is that path, or null.
class TextAsset {
public:
    TextAsset() = default;
    TextAsset(std::string path) : _path(std::move(path)) {}
    TextAsset(const char* path) : _path(path) {}

    explicit operator bool() const { return !_path.empty(); }
    const std::string& path() const { return _path; }
    /// The file's name without folder and extension.
    std::string name() const;
    /// Reads the file. Throws ContentError.
    std::string text() const;

    void read(const Reader& reader);
    void write(Writer writer) const;

private:
    std::string _path;
};

} // namespace ys
