/*
 * Converts JSON values to and from the field types that have no members of their own. Codec::read
 * settles null first, then calls the read() overload for the type, which takes the value through
 * Reader's typed accessors and so leaves most complaints to them; Codec::write calls the matching
 * write(). Rotations, rectangles and numeric colours pass through the vector functions and share
 * their check on the element count. Colours given as text and enumerations are matched against
 * names, and only the colours need another document for that, the palette.
 */
#include "engine/content/field_types.h"

#include "engine/content/content.h"

#include <fmt/format.h>

#include <charconv>

namespace ys {
namespace {

std::optional<Color> parseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned hex = 0;
    // The whole text must be used up: "#12345g" stops at the g and gives none. Eight digits are
    // the most that get here, so the number fits 32 bits.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), hex, 16).ptr != text.data() + text.size())
        return std::nullopt;
    // With nine characters the last two digits are the opacity: "#ff800080" splits into ff8000 and
    // 0x80, which is 128 / 255, about 0.5.
    return text.size() == 7 ? Color::rgb(hex) : Color::rgb(hex >> 8).withAlpha(float(hex & 255) / 255);
}

void read(const Reader& reader, bool& value) {
    value = reader.asBool();
}
void read(const Reader& reader, int& value) {
    value = reader.asInt();
}
void read(const Reader& reader, std::int64_t& value) {
    value = reader.asInt64();
}
void read(const Reader& reader, long long& value) {
    value = reader.asInt64();
}
void read(const Reader& reader, float& value) {
    value = reader.asFloat();
}
void read(const Reader& reader, double& value) {
    value = reader.asDouble();
}
void read(const Reader& reader, std::string& value) {
    value = reader.asText();
}

template <int N>
void read(const Reader& reader, glm::vec<N, float>& value) {
    if (reader.isNumber()) {
        value = glm::vec<N, float>(reader.asFloat());
        return;
    }
    if (!reader.isArray() || reader.size() != N) reader.fail(fmt::format("expected {} numbers", N));
    glm::vec<N, float> read; // so that a part that does not fit leaves the whole vector as it was
    for (int i = 0; i < N; ++i) read[i] = reader[i].asFloat();
    value = read;
}

void read(const Reader& reader, Quat& value) {
    value = euler(readAs<Vec3>(reader));
}

void read(const Reader& reader, Rect& value) {
    const auto v = readAs<Vec4>(reader);
    value = {v.x, v.y, v.z, v.w};
}

void read(const Reader& reader, Color& value) {
    if (reader.isArray()) {
        // Three numbers get opacity 1. Any other count goes to the Vec4 reading, which fails
        // unless there are four.
        const Vec4 v = reader.size() == 3 ? Vec4(readAs<Vec3>(reader), 1) : readAs<Vec4>(reader);
        value = {v.x, v.y, v.z, v.w};
        return;
    }
    const auto color = parseColor(reader.asText());
    if (!color) reader.fail("unknown colour \"" + reader.asText() + '"');
    value = *color;
}

template <class T>
void write(Writer writer, const T& value) {
    writer.set(value);
}

template <int N>
void write(Writer writer, const glm::vec<N, float>& value) {
    writer.setArray();
    for (int i = 0; i < N; ++i) writer.append().set(value[i]);
}

// Converts first, because set() takes std::int64_t, and a long long of a different type would
// leave the choice among its arithmetic overloads open.
void write(Writer writer, long long value) {
    writer.set(std::int64_t{value});
}
void write(Writer writer, const Quat& value) {
    write(writer, eulerOf(value));
}
void write(Writer writer, const Rect& value) {
    write(writer, Vec4(value.x, value.y, value.width, value.height));
}
void write(Writer writer, const Color& value) {
    write(writer, Vec4(value.r, value.g, value.b, value.a));
}

} // namespace

// Null clears a text in every reading. For the other types it keeps the present value, except in a
// strict reading, where it goes on to the accessor and fails there.
template <BuiltInField T>
void Codec<T>::read(const Reader& reader, T& value) {
    if constexpr (std::is_same_v<T, std::string>)
        if (reader.isNull()) return value.clear();
    // The qualification is needed: a plain read would find this member function instead of the
    // overloads above.
    if (reader.strict() || !reader.isNull()) ys::read(reader, value);
}

template <BuiltInField T>
void Codec<T>::write(Writer writer, const T& value) {
    ys::write(writer, value);
}

// The bodies above are visible only here, so each type of BuiltInField needs its line in this
// list, or its users do not link.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<std::int64_t>;
template struct Codec<long long>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Quat>;
template struct Codec<Color>;
template struct Codec<Rect>;

// Text with a slash is read in two parts: "sky/0.5" looks up "sky" by calling itself, then
// replaces the opacity of the result with 0.5.
std::optional<Color> parseColor(std::string_view text) {
    if (const auto slash = text.find('/'); slash != text.npos) {
        const auto color = parseColor(text.substr(0, slash));
        float alpha = 0;
        const auto result = std::from_chars(text.data() + slash + 1, text.data() + text.size(), alpha);
        return color && result.ec == std::errc() ? std::optional(color->withAlpha(alpha)) : std::nullopt;
    }
    if (text.starts_with('#')) return parseHexColor(text);
    // Palette entries are read as hex only, so one entry cannot name another. Without a palette
    // file this throws ContentError.
    const Document palette = Content::document("settings/palette");
    return palette.root().has(text) ? parseHexColor(palette.root()[text].asText()) : std::nullopt;
}

// Tries the names first, then a number. Outside a strict reading, text that is no name still goes
// to asInt(), so "2" reads as 2; a strict reading fails with the list of names instead.
int detail::readEnum(const Reader& reader, const EnumTable& table, int current) {
    if (reader.isNull() && !reader.strict()) return current;
    if (reader.isText())
        if (const auto value = table.valueOf(reader.asText())) return *value;
    if (reader.isNumber() || !reader.strict()) return reader.asInt();
    std::vector<std::string_view> names;
    for (const auto& member : table.members()) names.push_back(member.name);
    reader.fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
}

void detail::writeEnum(Writer writer, const EnumTable& table, int value) {
    writer.style() == Writer::Style::Readable ? writer.set(table.nameOf(value)) : writer.set(value);
}

} // namespace ys
