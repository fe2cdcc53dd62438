#pragma once

#include "platform/json_fwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ys {

class ReadDamage;
class SceneObject;

/// Bad JSON, or a value that does not fit its field. The message names the file and the path in it.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Strictness {
    /// Our own content: an unknown member or a value of another kind is an error.
    Strict,
    /// Remote documents and the other text of `readJson`: unknown members are ignored, members match in any case, null
    /// keeps a number or record as it is, and numbers, flags and texts convert to one another. A value that does not
    /// fit is an error, and the caller refuses the whole document.
    Lenient,
    /// The save: as lenient, and a value that does not fit costs only itself. Its field keeps its value, a list row is
    /// left out, and a whole number beyond its type reads as the nearest limit; each is noted in the context's damage.
    Tolerant,
};

/// Where the JSON being read came from, and how to read it.
struct ReadContext {
    std::string file;
    Strictness strictness = Strictness::Strict;
    /// The object whose component is being read: references are looked up from there.
    SceneObject* owner = nullptr;
    /// Where a tolerant reading notes what it could not take; none: nowhere.
    ReadDamage* damage = nullptr;
};

/// A view of one JSON value that knows its path, for error messages. It must not outlive the reader it came from.
class Reader {
public:
    Reader(const Json& json, const ReadContext& context, std::string_view name = {})
        : _json(&json), _context(&context), _name(name) {}

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isText() const;
    bool isArray() const;
    bool isObject() const;

    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asText() const;

    /// The elements of an array; anything else is an error.
    int size() const;
    Reader operator[](int index) const;
    /// The members of an object, in order; anything else is an error.
    std::vector<std::string_view> keys() const;
    bool has(std::string_view key) const;
    /// A missing member is an error.
    Reader operator[](std::string_view key) const;

    [[noreturn]] void fail(std::string_view problem) const;
    /// "file: path.to[2].value"
    std::string location() const;
    bool strict() const { return _context->strictness == Strictness::Strict; }
    bool tolerant() const { return _context->strictness == Strictness::Tolerant; }
    /// Notes in a tolerant reading what became of the value here, once for its field.
    void noteDamage(std::string what) const;
    const ReadContext& context() const { return *_context; }
    const Json& json() const { return *_json; }

private:
    const Json* _json;
    const ReadContext* _context;
    const Reader* _parent = nullptr;
    std::string_view _name;
    int _index = -1;
};

/// Sets one JSON value. Finish with the writer of a member or element before asking for the next.
class Writer {
public:
    enum class Style {
        Stored,   ///< enumerations as numbers
        Readable, ///< enumerations by name
    };

    explicit Writer(Json& json, Style style = Style::Stored) : _json(&json), _style(style) {}

    void setNull();
    void set(bool value);
    void set(int value) { set(std::int64_t{value}); }
    void set(std::int64_t value);
    /// With the fewest digits that read back as the same float.
    void set(float value);
    void set(double value);
    void set(std::string_view value);
    void set(const char* value) { set(std::string_view(value)); }
    void setArray();
    void setObject();
    Writer append();
    Writer operator[](std::string_view key);

    Style style() const { return _style; }
    Json& json() const { return *_json; }

private:
    Json* _json;
    Style _style;
};

/// A JSON value of its own. Copies share it.
class Document {
public:
    /// Null.
    Document();
    /// Comments are allowed. Throws ContentError.
    static Document parse(std::string_view text, std::string file, Strictness strictness = Strictness::Strict);

    Reader root() const;
    Writer writer(Writer::Style style = Writer::Style::Stored);
    Json& json() const;
    /// On one line, or indented by two.
    std::string text(bool indented = false) const;

    /// As a field, it keeps whatever JSON stands there.
    void read(const Reader& reader);
    void write(Writer writer) const;

private:
    struct Data;
    std::shared_ptr<Data> _data;
};

} // namespace ys
