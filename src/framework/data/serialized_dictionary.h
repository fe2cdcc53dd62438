#pragma once

#include "engine/content/fields.h"

#include <algorithm>

namespace ys {

/// A small dictionary that keeps its order and is stored as two parallel lists. When it is read, surplus entries of
/// the longer list are dropped and a repeated key takes its last value.
template <class Key, class Value>
class SerializedDictionary {
public:
    using Entry = std::pair<Key, Value>;

    Value& operator[](const Key& key) {
        Value* value = find(key);
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }
    Value* find(const Key& key) {
        const auto entry = std::ranges::find(_entries, key, &Entry::first);
        return entry == _entries.end() ? nullptr : &entry->second;
    }
    bool contains(const Key& key) const { return std::ranges::find(_entries, key, &Entry::first) != _entries.end(); }
    void erase(const Key& key) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; });
    }
    void clear() { _entries.clear(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    void read(const Reader& reader) {
        const auto lists = readAs<Lists>(reader);
        clear();
        for (std::size_t i = 0; i < std::min(lists.keyData.size(), lists.valueData.size()); ++i)
            (*this)[lists.keyData[i]] = lists.valueData[i];
    }
    void write(Writer writer) const {
        Lists lists;
        for (const auto& [key, value] : _entries) {
            lists.keyData.push_back(key);
            lists.valueData.push_back(value);
        }
        writeValue(writer, lists);
    }

private:
    struct Lists {
        std::vector<Key> keyData;
        std::vector<Value> valueData;

        void fields(Fields& f) { f("keyData", keyData)("valueData", valueData); }
    };

    std::vector<Entry> _entries;
};

} // namespace ys
