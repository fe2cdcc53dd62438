/*
 * Gathers what went wrong in one reading into a line for each field, by filing every note under
 * its location with the row numbers taken out.
 */
#include "engine/content/read_damage.h"

#include <fmt/format.h>

namespace ys {
namespace {

/// "a.rows[3].b[0]" becomes "a.rows[].b[]".
std::string withoutRowNumbers(std::string_view location) {
    std::string key;
    key.reserve(location.size());
    bool inIndex = false;
    for (const char c : location) {
        if (inIndex && c != ']') continue;
        inIndex = c == '[';
        key += c;
    }
    return key;
}

} // namespace

void ReadDamage::note(std::string_view location, std::string what) {
    std::string key = withoutRowNumbers(location);
    // `_fields.size()` is read before the push, so it is the slot the new entry will take. A
    // repeated key only raises the count, and its text is dropped.
    const auto [known, added] = _byKey.try_emplace(key, _fields.size());
    if (added)
        _fields.push_back({std::move(key), std::move(what)});
    else
        ++_fields[known->second].count;
}

std::vector<std::string> ReadDamage::lines() const {
    std::vector<std::string> lines;
    for (const Field& field : _fields)
        lines.push_back(field.count == 1 ? field.what
                                         : fmt::format("{} ({} times in {})", field.what, field.count, field.key));
    return lines;
}

} // namespace ys
