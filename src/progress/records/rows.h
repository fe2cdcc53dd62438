#pragma once

#include "engine/content/json.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace ys {

/// The first element whose `key` member equals `value`, or null.
template <class List, class Key, class Value>
auto findBy(List& list, Key key, const Value& value) -> decltype(&*list.begin()) {
    for (auto& element : list)
        if (element.*key == value) return &element;
    return nullptr;
}

/// The same for a list of handles or pointers; it gives a copy of the handle, or an empty one.
template <class List, class Key, class Value>
typename List::value_type findShared(const List& list, Key key, const Value& value) {
    for (const auto& element : list)
        if (element && (*element).*key == value) return element;
    return nullptr;
}

/// Saved rows that callers keep and change in place. A kept row stays valid whatever happens to the list, and the
/// list never holds an empty pointer.
template <class Row>
struct Rows : std::vector<std::shared_ptr<Row>> {
    using List = std::vector<std::shared_ptr<Row>>;

    std::shared_ptr<Row> add(Row row) { return this->emplace_back(std::make_shared<Row>(std::move(row))); }

    void read(const Reader& reader) {
        readValue(reader, static_cast<List&>(*this));
        std::erase(*this, nullptr);
    }
    void write(Writer writer) const { writeValue(writer, static_cast<const List&>(*this)); }
};

} // namespace ys
