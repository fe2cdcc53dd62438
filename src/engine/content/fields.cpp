/*
 * Connects the members of a JSON object with the fields that a record has listed, and reads,
 * writes or copies each through the functions stored beside its address. The list points into the
 * record, so it must not outlive it. Reading follows the keys of the JSON, so absent fields stay
 * as they are; writing covers the whole list; copying pairs two lists by position.
 */
#include "engine/content/fields.h"

#include <fmt/format.h>

#include <algorithm>

namespace ys {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

const Fields::Field* findIgnoringCase(const Fields& fields, std::string_view name) {
    for (const auto& field : fields.list())
        if (sameIgnoringCase(field.name, name)) return &field;
    return nullptr;
}

[[noreturn]] void failUnknown(const Reader& member, const Fields& fields) {
    std::vector<std::string_view> names;
    for (const auto& field : fields.list()) names.push_back(field.name);
    member.fail(fmt::format("unknown field (there are: {})", fmt::join(names, ", ")));
}

} // namespace

void Fields::add(std::string_view name, void* value, const FieldType& type) {
    if (_list.empty()) _list.reserve(16);
    _list.push_back({name, value, &type});
}

const Fields::Field* Fields::find(std::string_view name) const {
    const auto found = std::ranges::find(_list, name, &Field::name);
    return found == _list.end() ? nullptr : &*found;
}

void* Fields::valueOf(std::string_view name, const FieldType& type) const {
    const Field* field = find(name);
    // fieldType<T> is one object per type for the whole program, so comparing addresses compares
    // types.
    if (!field || field->type != &type) throw std::invalid_argument(fmt::format("No field {} of that type", name));
    return field->value;
}

void Fields::read(const Reader& reader, std::initializer_list<std::string_view> besides) const {
    if (reader.isNull() && !reader.strict()) return;
    for (const std::string_view key : reader.keys()) {
        const Field* field = find(key);
        // The exact name goes first, so fields that differ only in case each get their own key.
        // Otherwise "_Delay" finds "_delay" here.
        if (!field && !reader.strict()) field = findIgnoringCase(*this, key);
        if (field) {
            const Reader value = reader[key];
            detail::tolerating(value, "the field keeps its value", [&] { field->type->read(value, field->value); });
        } else if (reader.strict() && std::ranges::count(besides, key) == 0)
            failUnknown(reader[key], *this);
    }
}

void Fields::write(Writer writer) const {
    writer.setObject();
    for (const Field& field : _list) field.type->write(writer[field.name], field.value);
}

void Fields::copyFrom(const Fields& source, const CloneMap& clones) const {
    // at() throws if the source has fewer fields, where plain indexing would read past its end.
    for (std::size_t i = 0; i < _list.size(); ++i)
        _list[i].type->copy(source._list.at(i).value, _list[i].value, clones);
}

} // namespace ys
