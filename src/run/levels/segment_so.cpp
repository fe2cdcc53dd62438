/*
 * Binds pieces and segments to content fields, and turns each prop to and from its compact array.
 * Reading resolves piece names to assets at once, so a wrong name is reported where the segment
 * uses it; writing turns the assets back into names.
 */
#include "run/levels/segment_so.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"

namespace ys {

REGISTER(PieceSO);
REGISTER(SegmentSO);

void PieceSO::fields(Fields& f) {
    f("template", templateName)("with", with)("role", role)("width", width)("span", span)("flips", flips);
    f("years", years);
}

void SegmentProp::read(const Reader& reader) {
    if (reader.size() != 3 && reader.size() != 4) reader.fail("expected [piece, x, z] or [piece, x, z, parameters]");
    // "a|b" adds two pieces, a plain name one. They are appended, so the prop must start out
    // empty.
    for (const std::string& name : split(reader[0].asText(), '|')) {
        const std::string path = "levels/pieces/" + name;
        if (!Content::exists("data/" + path)) reader.fail("there is no piece \"" + name + '"');
        pieces.push_back(loadAsset<PieceSO>(path));
    }
    x = reader[1].asFloat();
    z = reader[2].asFloat();
    if (reader.size() == 4) with.read(reader[3]);
}

// The order must match the indices in read. The parameters are written even when they are empty,
// so the array has four elements, which read accepts.
void SegmentProp::write(Writer writer) const {
    std::vector<std::string> names;
    for (const auto& piece : pieces) names.push_back(piece->assetName());
    writer.append().set(join(names, "|"));
    writer.append().set(x);
    writer.append().set(z);
    with.write(writer.append());
}

void SegmentSO::fields(Fields& f) {
    f("kind", kind)("from", from)("props", props);
}

} // namespace ys
