/*
 * Reads and writes the short notations for places, anchors and paddings in content. Names are
 * looked up in two tables; an anchor preset tries the stretches first and falls back to an
 * alignment, so that one field takes both kinds of name.
 */
#include "engine/canvas/alignment.h"

#include "engine/content/field_types.h"

namespace ys {
namespace {

const std::map<std::string, Vec2> places{{"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
                                         {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
                                         {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};

// An axis stretches where min and max differ: "stretch-x" runs from 0 to 1 in x, while both its y
// are 0.5.
const std::map<std::string, AnchorPreset> stretches{
    {"stretch", {{0, 0}, {1, 1}}},      {"stretch-x", {{0, 0.5f}, {1, 0.5f}}}, {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},  {"stretch-bottom", {{0, 0}, {1, 0}}},  {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}}};

} // namespace

void Alignment::read(const Reader& reader) {
    if (!reader.isText()) return readValue(reader, point);
    const auto found = places.find(reader.asText());
    if (found == places.end()) reader.fail("unknown place \"" + reader.asText() + "\"");
    point = found->second;
}

void Alignment::write(Writer writer) const {
    // The numbers are written even where a name was read, and read() takes them back as they are.
    writeValue(writer, point);
}

void AnchorPreset::read(const Reader& reader) {
    if (const auto found = stretches.find(reader.asText()); found != stretches.end())
        *this = found->second;
    else
        min = max = readAs<Alignment>(reader).point;
}

void Padding::read(const Reader& reader) {
    // The same two numbers are read twice, so [8, 4] becomes left 8, top 4, right 8, bottom 4.
    const bool pair = reader.isArray() && reader.size() == 2;
    const Vec4 edges = pair ? Vec4(readAs<Vec2>(reader), readAs<Vec2>(reader)) : readAs<Vec4>(reader);
    *this = {edges[0], edges[1], edges[2], edges[3]};
}

void Padding::write(Writer writer) const {
    writeValue(writer, Vec4(left, top, right, bottom));
}

} // namespace ys
