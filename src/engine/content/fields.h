#pragma once

#include "engine/content/field_types.h"
#include "engine/content/registry.h"

namespace ys {

/// The field list of a component, data asset or plain record, which it declares once:
///
///     void fields(Fields& f) override { f("_label", _label)("_delay", _delay); }
///
/// That gives loading, copying, saving and access by name. A field is a flag, number, text, vector, colour, rotation,
/// rectangle, enumeration, Handle or Template; a record with its own fields(); a class with read(const Reader&) and
/// write(Writer) const; or a vector, array, map from text, optional or shared_ptr of those.
class Fields {
public:
    struct Field {
        std::string_view name;
        void* value;
        const FieldType* type;
    };

    template <class Record>
    static Fields of(Record& record) {
        Fields fields;
        record.fields(fields);
        return fields;
    }

    /// `name` must be a literal.
    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        add(name, &value, fieldType<T>);
        return *this;
    }

    const std::vector<Field>& list() const { return _list; }
    const Field* find(std::string_view name) const;
    /// The field of that name and type; throws when there is none.
    template <class T>
    T& get(std::string_view name) const {
        return *static_cast<T*>(valueOf(name, fieldType<T>));
    }

    /// Overwrites the fields that occur in the JSON object; in a tolerant reading a field whose value does not fit
    /// keeps its value. Members named in `besides` are the caller's business.
    void read(const Reader& reader, std::initializer_list<std::string_view> besides = {}) const;
    void write(Writer writer) const;
    /// `source` is the list of another value of the same class.
    void copyFrom(const Fields& source, const CloneMap& clones) const;

private:
    void add(std::string_view name, void* value, const FieldType& type);
    void* valueOf(std::string_view name, const FieldType& type) const;

    std::vector<Field> _list;
};

template <HasFields T>
struct Codec<T> {
    static void read(const Reader& reader, T& value) { Fields::of(value).read(reader); }
    static void write(Writer writer, const T& value) { Fields::of(const_cast<T&>(value)).write(writer); }
    static void copy(const T& from, T& to, const CloneMap& clones) {
        if constexpr (std::is_copy_assignable_v<T>) to = from;
        Fields::of(to).copyFrom(Fields::of(const_cast<T&>(from)), clones);
    }
};

/// Overwrites `value` from the JSON text of a save or a remote document. Throws ContentError.
template <class T>
void readJson(std::string_view text, T& value, std::string source = "JSON") {
    readValue(Document::parse(text, std::move(source), Strictness::Lenient).root(), value);
}

template <class T>
std::string toJson(const T& value, bool indented = false) {
    Document document;
    writeValue(document.writer(), value);
    return document.text(indented);
}

} // namespace ys
