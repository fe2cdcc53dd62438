#include "engine/content/content.h"

#include "engine/content/template_expansion.h"
#include "platform/json.h"
#include "platform/project_paths.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace ys::Content {
namespace {

namespace fs = std::filesystem;

/// What has been looked for so far; none where there is no such thing.
std::map<std::string, std::optional<Document>, std::less<>>& cache() {
    static std::map<std::string, std::optional<Document>, std::less<>> documents;
    return documents;
}

/// Whether provide() has put text in place of some file since the cache was last emptied.
bool& anyProvided() {
    static bool provided = false;
    return provided;
}

std::map<std::string, void (*)(const std::string&)>& kinds() {
    static std::map<std::string, void (*)(const std::string&)> loaders;
    return loaders;
}

std::string fileOf(std::string_view name) {
    return "assets/" + std::string(name) + ".json";
}

bool isCollection(const Document& document) {
    return document.json().contains("each");
}

const std::optional<Document>& lookUp(std::string_view name);

std::optional<Document> memberOfCollection(std::string_view name) {
    const auto slash = name.rfind('/');
    if (slash == name.npos) return std::nullopt;
    const auto& collection = lookUp(name.substr(0, slash));
    const std::string key(name.substr(slash + 1));
    if (!collection || !isCollection(*collection) || !collection->json()["each"].contains(key)) return std::nullopt;

    Document member = Document::parse("null", fileOf(name.substr(0, slash)) + " (" + key + ')');
    const Json& own = collection->json()["each"][key];
    // A member that extends something of its own stands on that: the file's defaults laid over it would undo what
    // it chose. A sibling that it extends has them already.
    const bool ownBase = own.is_object() && own.contains("extends");
    member.json() = own.is_object() && !ownBase ? collection->json() : own;
    if (own.is_object() && !ownBase) {
        member.json().erase("each");
        for (const auto& [field, value] : own.items()) overlayJson(member.json()[field], value);
    }
    return member;
}

const std::optional<Document>& lookUp(std::string_view name) {
    if (const auto found = cache().find(name); found != cache().end()) return found->second;
    std::optional<Document> document;
    // A name may come from a remote document, and must not lead out of assets/.
    if (name.find("..") == name.npos) {
        std::error_code ignored;
        const std::string file = fileOf(name);
        document = fs::is_regular_file(fs::path(projectFolder()) / file, ignored)
                       ? Document::parse(projectText(file), file)
                       : memberOfCollection(name);
    }
    return cache()[std::string(name)] = document;
}

/// Adds the name, or the names of its members when it is a collection. A broken file is added for its loader to report.
void addNames(const std::string& name, std::set<std::string>& names) {
    try {
        const auto& document = lookUp(name);
        if (!document) return;
        if (isCollection(*document)) {
            for (const auto& [key, value] : document->json()["each"].items()) names.insert(name + '/' + key);
            return;
        }
    } catch (const ContentError&) {
    }
    names.insert(name);
}

} // namespace

bool exists(std::string_view name) {
    return lookUp(name).has_value();
}

Document document(std::string_view name) {
    const auto& found = lookUp(name);
    if (!found) throw ContentError(fileOf(name) + ": there is no such file");
    return *found;
}

std::vector<std::string> list(std::string_view folder) {
    const fs::path assets = fs::path(projectFolder()) / "assets";
    std::set<std::string> names;
    addNames(std::string(folder), names);
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(assets / folder, missing))
        if (entry.path().extension() == ".json")
            addNames(entry.path().lexically_relative(assets).replace_extension().generic_string(), names);

    std::vector<std::string> inFolder;
    for (const std::string& name : names)
        if (name.size() > folder.size()) inFolder.push_back(name.substr(folder.size() + 1));
    return inFolder;
}

std::string projectText(std::string_view path) {
    const std::ifstream file(fs::path(projectFolder()) / path, std::ios::binary);
    if (!file) throw ContentError(std::string(path) + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

void provide(std::string_view name, std::string_view json) {
    cache()[std::string(name)] = Document::parse(json, fileOf(name));
    anyProvided() = true;
}

void withdrawProvided() {
    // Members of a provided collection, and names looked for in vain before, are cached too: start afresh.
    if (std::exchange(anyProvided(), false)) cache().clear();
}

bool registerKind(std::string_view folder, void (*load)(const std::string& name)) {
    kinds()[std::string(folder)] = load;
    return true;
}

std::vector<std::string> checkAll() {
    std::vector<std::string> problems;
    for (const auto& [folder, load] : kinds()) {
        for (const std::string& name : list(folder)) {
            try {
                load(name);
            } catch (const ContentError& error) {
                problems.emplace_back(error.what());
            } catch (const std::exception& error) {
                problems.push_back(fileOf(folder + '/' + name) + ": " + error.what());
            }
        }
    }
    return problems;
}

} // namespace ys::Content
