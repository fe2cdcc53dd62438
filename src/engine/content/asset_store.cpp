#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/template_expansion.h"
#include "engine/core/engine.h"
#include "platform/json.h"

namespace ys {

/// Owns the data assets of one launch.
class AssetStore : public System {
public:
    DataAsset& load(const std::string& path) {
        if (const auto found = _byPath.find(path); found != _byPath.end()) return *found->second;
        return create(Content::document("data/" + path).root(), path);
    }

    /// One written in place is shared like a file: reading the same text gives the same asset, wherever it stands.
    /// What it holds follows from its text alone. Keyed by place as well, a template that each level extends would
    /// leave a copy behind for every level built, as a level's places are its own.
    DataAsset& loadInPlace(const Reader& definition) {
        std::string text = definition.json().dump();
        if (const auto found = _byText.find(text); found != _byText.end()) return *found->second;
        DataAsset& asset = create(definition, "");
        _byText.emplace(std::move(text), &asset);
        return asset;
    }

private:
    static Json withBases(const Reader& definition, int depth = 0) {
        if (!definition.has("extends")) return definition.json();
        const std::string base = "data/" + definition["extends"].asText();
        if (!Content::exists(base)) definition["extends"].fail("there is no such data asset");
        if (depth > 20) definition["extends"].fail("it extends itself");
        Json merged = withBases(Content::document(base).root(), depth + 1);
        for (const auto& [key, value] : definition.json().items()) overlayJson(merged[key], value);
        return merged;
    }

    DataAsset& create(const Reader& definition, const std::string& path) {
        const Json merged = withBases(definition);
        const ReadContext context{definition.location()};
        const Reader reader(merged, context);
        const RegisteredType* type = findType(reader["type"].asText());
        auto created = type ? type->create() : nullptr;
        auto* asset = dynamic_cast<DataAsset*>(created.get());
        if (!asset) reader["type"].fail("unknown data asset class");
        _assets.push_back(std::move(created));
        asset->_assetPath = path;

        // Known before its fields are read, so that assets may refer to one another.
        if (!path.empty()) _byPath[path] = asset;
        try {
            Fields::of(*asset).read(reader, {"type", "extends"});
            asset->onLoaded();
        } catch (...) {
            _byPath.erase(path);
            throw;
        }
        return *asset;
    }

    std::vector<std::unique_ptr<Object>> _assets;
    std::map<std::string, DataAsset*> _byPath;
    std::map<std::string, DataAsset*> _byText;
};

namespace {

[[maybe_unused]] const bool checked =
    Content::registerKind("data", [](const std::string& name) { loadDataAsset(name); });

DataAsset* expectClass(DataAsset& asset, const Reader& reader, detail::Matcher matches) {
    if (!matches(asset)) reader.fail("this field cannot hold a " + typeName(typeid(asset)));
    return &asset;
}

} // namespace

DataAsset& loadDataAsset(std::string_view path) {
    return systemOf<AssetStore>().load(std::string(path));
}

Object* detail::readAssetReference(const Reader& reader, Matcher matches) {
    if (reader.isNull()) return nullptr;
    if (reader.isObject()) return expectClass(systemOf<AssetStore>().loadInPlace(reader), reader, matches);
    if (!Content::exists("data/" + reader.asText())) reader.fail("there is no data asset \"" + reader.asText() + '"');
    return expectClass(loadDataAsset(reader.asText()), reader, matches);
}

std::vector<Object*> detail::readAssetReferences(const Reader& reader, Matcher matches) {
    const std::string text = reader.asText();
    if (!text.ends_with("/*")) reader.fail("expected a list, or a text that ends in \"/*\"");
    const std::string folder = text.substr(0, text.size() - 2);
    std::vector<Object*> assets;
    for (const std::string& name : Content::list("data/" + folder))
        assets.push_back(expectClass(loadDataAsset(folder + '/' + name), reader, matches));
    if (assets.empty()) reader.fail("there are no data assets in \"" + folder + '"');
    return assets;
}

} // namespace ys
