#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ys {

/// What a tolerant reading of saved JSON could not take: one entry for each field, where the rows of a list count as
/// one field, so that a list of many bad rows gives one line and not one a row.
class ReadDamage {
public:
    /// `location` is where the field stands ("file: path[2].name"); `what` says what happened to the first value.
    void note(std::string_view location, std::string what);
    /// One line for each damaged field, in the order in which they were met.
    std::vector<std::string> lines() const;
    bool empty() const { return _fields.empty(); }

private:
    struct Field {
        std::string key; // the location without the numbers of its rows
        std::string what;
        int count = 1;
    };

    std::vector<Field> _fields;
    std::unordered_map<std::string, std::size_t> _byKey; // into _fields
};

} // namespace ys
