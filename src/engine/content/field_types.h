#pragma once

#include "engine/content/data_asset.h"
#include "engine/content/json.h"
#include "engine/core/enums.h"
#include "engine/core/math.h"

#include <array>
#include <map>

namespace ys {

class CloneMap;
class Fields;

/// How values of type T are read, written and copied. Specialise it for a type that can have no members of its own.
template <class T>
struct Codec;

template <class T>
void readValue(const Reader& reader, T& value) {
    Codec<T>::read(reader, value);
}
template <class T>
T readAs(const Reader& reader) {
    T value{};
    readValue(reader, value);
    return value;
}
template <class T>
void writeValue(Writer writer, const T& value) {
    Codec<T>::write(writer, value);
}

/// A Codec with its type erased.
struct FieldType {
    void (*read)(const Reader&, void* value);
    void (*write)(Writer, const void* value);
    void (*copy)(const void* from, void* to, const CloneMap&);
};

template <class T>
inline constexpr FieldType fieldType{
    [](const Reader& reader, void* value) { Codec<T>::read(reader, *static_cast<T*>(value)); },
    [](Writer writer, const void* value) { Codec<T>::write(writer, *static_cast<const T*>(value)); },
    [](const void* from, void* to, const CloneMap& clones) {
        Codec<T>::copy(*static_cast<const T*>(from), *static_cast<T*>(to), clones);
    }};

/// For values that hold no reference to a scene object.
template <class T>
struct PlainCopy {
    static void copy(const T& from, T& to, const CloneMap&) { to = from; }
};

template <class T, class... Choices>
concept OneOf = (std::is_same_v<T, Choices> || ...);
template <class T>
concept BuiltInField =
    OneOf<T, bool, int, std::int64_t, long long, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Rect>;

/// A vector may be one number for all its parts; a rotation is three angles; a rectangle is [x, y, width, height]; a
/// colour is "#rrggbb", "#rrggbbaa", a name of assets/settings/palette.json, "name/0.5" for half opacity, or numbers.
template <BuiltInField T>
struct Codec<T> : PlainCopy<T> {
    static void read(const Reader& reader, T& value);
    static void write(Writer writer, const T& value);
};

/// A colour as content writes it; none for any other text.
std::optional<Color> parseColor(std::string_view text);

template <class T>
concept ReadsItself = requires(T& value, const Reader& reader) {
    value.read(reader);
};
template <class T>
concept HasFields = !ReadsItself<T> && requires(T & value, Fields& fields) {
    value.fields(fields);
};

template <ReadsItself T>
struct Codec<T> : PlainCopy<T> {
    static void read(const Reader& reader, T& value) { value.read(reader); }
    static void write(Writer writer, const T& value) {
        if constexpr (requires { value.write(writer); }) value.write(writer);
    }
};

namespace detail {
int readEnum(const Reader& reader, const EnumTable& table, int current);
void writeEnum(Writer writer, const EnumTable& table, int value);

using Matcher = bool (*)(Object&);
/// The data asset, or else the scene object or component, that the JSON names; none for null.
Object* readAssetReference(const Reader& reader, Matcher matches);
Object* readSceneReference(const Reader& reader, Matcher matches);
/// What a text such as "Holder/*" names.
std::vector<Object*> readAssetReferences(const Reader& reader, Matcher matches);
std::vector<Object*> readSceneReferences(const Reader& reader, Matcher matches);
void writeReference(Writer writer, const Object* target);
/// The copy of `original`, or `original` itself when it lies outside the copied tree.
Object* cloneOf(Object* original, const CloneMap& clones);

template <class T>
bool isA(Object& object) {
    return dynamic_cast<T*>(&object) != nullptr;
}
} // namespace detail

template <class T>
requires std::is_enum_v<T>
struct Codec<T> : PlainCopy<T> {
    static void read(const Reader& reader, T& value) {
        value = T(detail::readEnum(reader, enumTable<T>(), int(value)));
    }
    static void write(Writer writer, const T& value) { detail::writeEnum(writer, enumTable<T>(), int(value)); }
};

template <class T>
struct Codec<Handle<T>> {
    static void read(const Reader& reader, Handle<T>& value) {
        const auto find = std::is_base_of_v<DataAsset, T> ? detail::readAssetReference : detail::readSceneReference;
        value = dynamic_cast<T*>(find(reader, detail::isA<T>));
    }
    static void write(Writer writer, const Handle<T>& value) {
        detail::writeReference(writer, dynamic_cast<const Object*>(value.get()));
    }
    static void copy(const Handle<T>& from, Handle<T>& to, const CloneMap& clones) {
        to = dynamic_cast<T*>(detail::cloneOf(dynamic_cast<Object*>(from.get()), clones));
    }
};

namespace detail {
/// A list of handles may be written as one text, "Holder/*".
template <class T>
bool readWildcard(const Reader&, std::vector<T>&) {
    return false;
}
template <class T>
bool readWildcard(const Reader& reader, std::vector<Handle<T>>& list) {
    if (!reader.isText()) return false;
    const auto find = std::is_base_of_v<DataAsset, T> ? readAssetReferences : readSceneReferences;
    for (Object* match : find(reader, isA<T>)) list.emplace_back(dynamic_cast<T*>(match));
    return true;
}

/// Runs `read`. In a tolerant reading a value that does not fit is noted at `at`, with `outcome` to say what became of
/// it; elsewhere it throws.
template <class Read>
void tolerating(const Reader& at, std::string_view outcome, Read&& read) {
    if (!at.tolerant()) return read();
    try {
        read();
    } catch (const ContentError& error) {
        at.noteDamage(std::string(error.what()).append("; ").append(outcome));
    }
}
} // namespace detail

/// In a tolerant reading a row that does not fit is left out, and the others stay.
template <class T>
struct Codec<std::vector<T>> {
    static void read(const Reader& reader, std::vector<T>& value) {
        std::vector<T> list;
        if (!reader.isNull() && !detail::readWildcard(reader, list))
            for (int i = 0, size = reader.size(); i < size; ++i)
                detail::tolerating(reader, "the row is left out", [&] { list.push_back(readAs<T>(reader[i])); });
        value = std::move(list);
    }
    static void write(Writer writer, const std::vector<T>& value) {
        writer.setArray();
        for (const T& element : value) writeValue(writer.append(), element);
    }
    static void copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& clones) {
        to.clear();
        for (const T& element : from) {
            T duplicate{};
            Codec<T>::copy(element, duplicate, clones);
            to.push_back(std::move(duplicate));
        }
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void read(const Reader& reader, std::array<T, N>& value) {
        if (reader.size() != int(N)) reader.fail("expected " + std::to_string(N) + " elements");
        for (std::size_t i = 0; i < N; ++i) readValue(reader[int(i)], value[i]);
    }
    static void write(Writer writer, const std::array<T, N>& value) {
        for (const T& element : value) writeValue(writer.append(), element);
    }
    static void copy(const std::array<T, N>& from, std::array<T, N>& to, const CloneMap& clones) {
        for (std::size_t i = 0; i < N; ++i) Codec<T>::copy(from[i], to[i], clones);
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void read(const Reader& reader, Map& value) {
        value.clear();
        if (reader.isNull()) return;
        for (const std::string_view key : reader.keys()) readValue(reader[key], value[std::string(key)]);
    }
    static void write(Writer writer, const Map& value) {
        writer.setObject();
        for (const auto& [key, element] : value) writeValue(writer[key], element);
    }
    static void copy(const Map& from, Map& to, const CloneMap& clones) {
        to.clear();
        for (const auto& [key, element] : from) Codec<T>::copy(element, to[key], clones);
    }
};

/// Null is the empty optional.
template <class T>
struct Codec<std::optional<T>> {
    static void read(const Reader& reader, std::optional<T>& value) {
        if (reader.isNull()) return value.reset();
        readValue(reader, value ? *value : value.emplace());
    }
    static void write(Writer writer, const std::optional<T>& value) {
        value ? writeValue(writer, *value) : writer.setNull();
    }
    static void copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& clones) {
        from ? Codec<T>::copy(*from, to.emplace(), clones) : to.reset();
    }
};

/// For rows that others keep hold of while their list changes. Null is the empty pointer; a copy gets its own row.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void read(const Reader& reader, std::shared_ptr<T>& value) {
        if (reader.isNull()) return value.reset();
        if (!value) value = std::make_shared<T>();
        readValue(reader, *value);
    }
    static void write(Writer writer, const std::shared_ptr<T>& value) {
        value ? writeValue(writer, *value) : writer.setNull();
    }
    static void copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const CloneMap& clones) {
        to = from ? std::make_shared<T>() : nullptr;
        if (from) Codec<T>::copy(*from, *to, clones);
    }
};

} // namespace ys
