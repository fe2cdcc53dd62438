/*
 * Turns layer names into numbers and bit masks and back, all through one table from the settings
 * document.
 */
#include "engine/scene/layer.h"

#include "engine/content/content.h"
#include "engine/content/field_types.h"

namespace ys {
namespace {

using LayerTable = std::map<std::string, int, std::less<>>;

const LayerTable& layers() {
    // Read at the first call and kept, so later changes to the document go unnoticed.
    static const auto table = readAs<LayerTable>(Content::document("settings/layers").root());
    return table;
}

} // namespace

int layerNamed(std::string_view name) {
    const auto found = layers().find(name);
    if (found == layers().end()) throw ContentError("unknown layer \"" + std::string(name) + '"');
    return found->second;
}

int readLayer(const Reader& reader) {
    if (!layers().contains(reader.asText())) reader.fail("unknown layer \"" + reader.asText() + '"');
    return layerNamed(reader.asText());
}

LayerMask LayerMask::of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= 1u << layerNamed(name);
    return mask;
}

void LayerMask::read(const Reader& reader) {
    if (reader.isText()) {
        bits = reader.asText() == "Everything" ? everything().bits : 1u << readLayer(reader);
        return;
    }
    // Cleared first, so an empty list means no layer; layers 2 and 5 give 4 | 32 = 36.
    bits = 0;
    for (int i = 0; i < reader.size(); ++i) bits |= 1u << readLayer(reader[i]);
}

void LayerMask::write(Writer writer) const {
    // Only named layers are written, in the order of their names; a bit without a name is lost.
    writer.setArray();
    for (const auto& [name, number] : layers())
        if (contains(number)) writer.append().set(name);
}

} // namespace ys
