#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ys {

/// The members of one enumeration, by rising value.
class EnumTable {
public:
    struct Member {
        int value;
        std::string name;
    };

    /// Members are found among `count` values from `lowest` on; any other value reads and prints as its number.
    static constexpr int lowest = -2;
    static constexpr int count = 258;

    /// `signature` is the compiler's own listing of those values.
    explicit EnumTable(std::string_view signature);

    const std::vector<Member>& members() const { return _members; }
    std::string nameOf(int value) const;
    std::optional<int> valueOf(std::string_view name) const;

private:
    std::vector<Member> _members;
};

namespace detail {
template <auto... Values>
const char* listValues() {
    return __PRETTY_FUNCTION__;
}
template <class E, int... Index>
const char* listEnum(std::integer_sequence<int, Index...>) {
    return listValues<static_cast<E>(Index + EnumTable::lowest)...>();
}
} // namespace detail

/// Works for any `enum class` over int, with no list to keep.
template <class E>
const EnumTable& enumTable() {
    static const EnumTable table(detail::listEnum<E>(std::make_integer_sequence<int, EnumTable::count>()));
    return table;
}

template <class E>
std::string enumName(E value) {
    return enumTable<E>().nameOf(static_cast<int>(value));
}

template <class E>
std::vector<E> enumValues() {
    std::vector<E> values;
    for (const auto& member : enumTable<E>().members()) values.push_back(static_cast<E>(member.value));
    return values;
}

} // namespace ys
