/*
 * Loads shader text with its includes expanded, and lists the surface shaders found on disk,
 * against which material names are checked.
 */
#include "engine/render/shader_files.h"

#include "engine/content/content.h"
#include "platform/project_paths.h"

#include <algorithm>
#include <filesystem>

namespace ys {

std::string shaderSource(std::string_view file) {
    constexpr std::string_view directive = "#include \"";
    std::string source = Content::projectText("assets/shaders/" + std::string(file));
    // The inserted text is already expanded by the recursive call, so searching again from the
    // start finds the next include. A file must not include itself, directly or through others.
    for (size_t at; (at = source.find(directive)) != source.npos;) {
        const size_t first = at + directive.size(), end = source.find('"', first);
        source.replace(at, end + 1 - at, shaderSource(source.substr(first, end - first)));
    }
    return source;
}

const std::vector<std::string>& surfaceShaders() {
    // The folder is read once, at the first call.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(projectFolder() + "/assets/shaders/surfaces"))
            if (entry.path().extension() == ".frag") found.push_back(entry.path().stem());
        // isMaterialShader() searches by halves and relies on this order.
        std::ranges::sort(found);
        return found;
    }();
    return names;
}

bool isMaterialShader(std::string_view name) {
    return name.empty() || name == screenEffectShader ||
           std::ranges::binary_search(surfaceShaders(), name, std::less());
}

} // namespace ys
