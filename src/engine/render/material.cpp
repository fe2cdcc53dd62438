/*
 * Reads materials from content documents and keeps the named ones, so that each name is loaded
 * once and shared by all who ask for it. A reference in content is either a name, which goes
 * through that store, or an object written in place, which makes a fresh material. Either kind may
 * extend another, which leads back through the same reading. Properties shared by all materials
 * are held apart, in one global map.
 */
#include "engine/render/material.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/shader_files.h"

namespace ys {
namespace {

Material::Properties globalProperties;

std::map<std::string, MaterialRef, std::less<>>& loadedMaterials() {
    static std::map<std::string, MaterialRef, std::less<>> materials;
    return materials;
}

Vec4 vectorOf(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// The fixed settings are tried first; what is left must begin with an underscore. A number such as
// 0.5 becomes a float property, and anything else has to read as a colour.
void readSetting(const Reader& value, std::string_view key, Material& material) {
    if (key == "color") {
        readValue(value, material.color);
    } else if (key == "shader") {
        material.shader = value.asText();
        if (!isMaterialShader(material.shader)) value.fail("there is no such shader");
    } else if (key == "texture") {
        material.texture = Sprite::find(value.asText());
        if (!material.texture) value.fail("there is no such sprite");
    } else if (key == "textureScale") {
        readValue(value, material.textureScale);
    } else if (key == "textureOffset") {
        readValue(value, material.textureOffset);
    } else if (key == "blend") {
        readValue(value, material.blend);
    } else if (key == "doubleSided") {
        readValue(value, material.doubleSided);
    } else if (!key.starts_with('_')) {
        value.fail("unknown setting; the names of properties begin with an underscore");
    } else if (value.isNumber()) {
        material.setFloat(key, value.asFloat());
    } else {
        material.setColor(key, readAs<Color>(value));
    }
}

MaterialRef readMaterial(const Reader& reader) {
    auto material = std::make_shared<Material>();
    // The parent is copied before any other key is read, wherever "extends" stands, so the
    // material's own settings win. Being a copy, it does not follow later changes to the parent.
    if (reader.has("extends")) *material = *readAs<MaterialRef>(reader["extends"]);
    for (const std::string_view key : reader.keys())
        if (key != "extends") readSetting(reader[key], key, *material);
    return material;
}

[[maybe_unused]] const bool checked =
    Content::registerKind("materials", [](const std::string& name) { loadMaterial(name); });

} // namespace

// A property set as a colour or vector gives its first component, which for a colour is red.
float Material::getFloat(std::string_view name, float fallback) const {
    const auto found = _properties.find(name);
    return found == _properties.end() ? fallback : found->second.x;
}

void Material::setColor(std::string_view name, Color value) {
    // The base colour lives in its own member, so under this name no property is stored.
    if (name == "_BaseColor")
        color = value;
    else
        setVector(name, vectorOf(value));
}

void Material::setVector(std::string_view name, Vec4 value) {
    _properties[std::string(name)] = value;
}

void Material::setGlobalColor(std::string_view name, Color value) {
    globalProperties[std::string(name)] = vectorOf(value);
}

const Material::Properties& Material::globals() {
    return globalProperties;
}

MaterialRef loadMaterial(std::string_view name) {
    auto& materials = loadedMaterials();
    if (const auto found = materials.find(name); found != materials.end()) {
        if (!found->second) throw ContentError("materials/" + found->first + " extends itself");
        return found->second;
    }
    // The empty entry marks a load in progress. If a extends b and b extends a, the second request
    // for a finds it and throws. Map iterators survive insertions, so the entry stays good while
    // parents are loaded.
    const auto entry = materials.emplace(name, nullptr).first;
    try {
        return entry->second = readMaterial(Content::document("materials/" + entry->first).root());
    } catch (...) {
        // Without this, a later try after a failed load would find the empty entry and wrongly
        // report that the material extends itself.
        materials.erase(entry);
        throw;
    }
}

void Codec<MaterialRef>::read(const Reader& reader, MaterialRef& value) {
    if (reader.isNull()) return value.reset();
    // Checked here so that the error points at the value that names the material.
    if (reader.isText() && !Content::exists("materials/" + reader.asText()))
        reader.fail("there is no material \"" + reader.asText() + "\"");
    value = reader.isText() ? loadMaterial(reader.asText()) : readMaterial(reader);
}

void Codec<MaterialRef>::write(Writer writer, const MaterialRef& value) {
    if (!value) return writer.setNull();
    // Compares identity, not contents: only a material that came from the store is written as its
    // name.
    for (const auto& [name, material] : loadedMaterials())
        if (material == value) return writer.set(name);
    writeValue(writer["color"], value->color);
}

} // namespace ys
