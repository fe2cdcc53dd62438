#include "engine/core/enums.h"

namespace ys {

EnumTable::EnumTable(std::string_view signature) {
    // The listing reads "... Values = {(Kind)-1, Kind::First, Kind::Second, (Kind)2}]": a member ends in its name, any
    // other value in its number.
    std::string_view list = signature.substr(signature.find("= ") + 3);
    list.remove_suffix(2);
    for (int value = lowest; value < lowest + count; ++value) {
        const std::string_view item = list.substr(0, list.find(", "));
        list.remove_prefix(std::min(list.size(), item.size() + 2));
        const auto nameStart = item.find_last_of(":)");
        if (nameStart != item.npos && item[nameStart] == ':')
            _members.push_back({value, std::string(item.substr(nameStart + 1))});
    }
}

std::string EnumTable::nameOf(int value) const {
    for (const Member& member : _members)
        if (member.value == value) return member.name;
    return std::to_string(value);
}

std::optional<int> EnumTable::valueOf(std::string_view name) const {
    for (const Member& member : _members)
        if (member.name == name) return member.value;
    return std::nullopt;
}

} // namespace ys
