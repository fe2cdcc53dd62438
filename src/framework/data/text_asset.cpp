/*
 * Keeps a path as content and resolves it against the project folder: loading checks that the file
 * exists, and its text is fetched when asked for.
 */
#include "framework/data/text_asset.h"

#include "engine/content/content.h"
#include "platform/project_paths.h"

#include <filesystem>

namespace ys {

std::string TextAsset::name() const {
    return std::filesystem::path(_path).stem();
}

std::string TextAsset::text() const {
    if (_path.empty()) throw ContentError("no text file is set");
    return Content::projectText(_path);
}

void TextAsset::read(const Reader& reader) {
    // A null becomes an empty path, which skips the check below.
    _path = reader.isNull() ? "" : reader.asText();
    if (*this && !std::filesystem::is_regular_file(std::filesystem::path(projectFolder()) / _path))
        reader.fail("there is no file " + _path);
}

void TextAsset::write(Writer writer) const {
    writer.set(_path);
}

} // namespace ys
