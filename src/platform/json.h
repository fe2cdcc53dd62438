#pragma once

#include "platform/json_fwd.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <vector>

namespace ys {

/// The members of a JSON object in the order in which they were added, with an index by name once there are more
/// than a few, so that adding or finding a member takes constant time whatever the object's size. A name stands once:
/// adding it again finds the member that is there. Iterators and references are those of a vector: adding a member
/// may move the others, and removing one moves those after it.
template <class Key, class Value, class IgnoredLess, class Allocator>
class MemberMap {
    using Container = std::vector<std::pair<const Key, Value>, Allocator>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = typename Container::value_type;
    using size_type = typename Container::size_type;
    using difference_type = typename Container::difference_type;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    /// Names are compared as they are, and as any text: the JSON library then looks up members by views.
    using key_compare = std::equal_to<>;

    MemberMap() = default;
    explicit MemberMap(const Allocator& allocator) : _members(allocator) {}
    template <std::input_iterator It>
    MemberMap(It first, It last, const Allocator& allocator = Allocator()) : _members(allocator) {
        insert(first, last);
    }
    MemberMap(std::initializer_list<value_type> members, const Allocator& allocator = Allocator())
        : MemberMap(members.begin(), members.end(), allocator) {}

    iterator begin() noexcept { return _members.begin(); }
    iterator end() noexcept { return _members.end(); }
    const_iterator begin() const noexcept { return _members.begin(); }
    const_iterator end() const noexcept { return _members.end(); }
    const_iterator cbegin() const noexcept { return _members.cbegin(); }
    const_iterator cend() const noexcept { return _members.cend(); }
    size_type size() const noexcept { return _members.size(); }
    size_type max_size() const noexcept { return std::min<size_type>(_members.max_size(), UINT32_MAX - 1); }
    bool empty() const noexcept { return _members.empty(); }

    template <class Name>
    iterator find(const Name& name) {
        return begin() + difference_type(position(name));
    }
    template <class Name>
    const_iterator find(const Name& name) const {
        return begin() + difference_type(position(name));
    }
    template <class Name>
    size_type count(const Name& name) const {
        return position(name) == size() ? 0 : 1;
    }
    template <class Name>
    Value& at(const Name& name) {
        return const_cast<Value&>(std::as_const(*this).at(name));
    }
    template <class Name>
    const Value& at(const Name& name) const {
        const auto found = find(name);
        if (found == end()) throw std::out_of_range("key not found");
        return found->second;
    }
    template <class Name>
    Value& operator[](Name&& name) {
        return emplace(std::forward<Name>(name)).first->second;
    }
    template <class Name>
    const Value& operator[](const Name& name) const {
        return at(name);
    }

    /// Adds the member unless its name is there, and gives the member of that name.
    template <class Name, class... Arguments>
    requires std::convertible_to<const Name&, std::string_view> std::pair<iterator, bool>
    emplace(Name&& name, Arguments&&... value) {
        if (const auto found = find(name); found != end()) return {found, false};
        reserveIndex(size() + 1);
        _members.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Name>(name)),
                              std::forward_as_tuple(std::forward<Arguments>(value)...));
        index(size() - 1);
        return {std::prev(end()), true};
    }
    std::pair<iterator, bool> insert(const value_type& member) { return emplace(member.first, member.second); }
    std::pair<iterator, bool> insert(value_type&& member) { return emplace(member.first, std::move(member.second)); }
    template <std::input_iterator It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    template <class Name>
    requires std::convertible_to<const Name&, std::string_view> size_type erase(const Name& name) {
        const auto found = find(name);
        if (found == end()) return 0;
        erase(found);
        return 1;
    }
    iterator erase(const_iterator member) { return erase(member, std::next(member)); }
    /// Takes time in proportion to the whole object, as removing from a list does.
    iterator erase(const_iterator first, const_iterator last) {
        const auto offset = first - cbegin();
        if (first == last) return begin() + offset;
        // A name cannot be assigned to, so the members that stay are moved into a new list.
        Container kept(_members.get_allocator());
        kept.reserve(size() - size_type(last - first));
        for (auto member = begin(); member != end(); ++member)
            if (member < first || member >= last) kept.push_back(std::move(*member));
        _members.swap(kept);
        _slots.clear(); // an empty index finds members one by one, so it is right even if the new one cannot be had
        reserveIndex(size());
        return begin() + offset;
    }
    void clear() noexcept {
        _members.clear();
        _slots.clear();
    }

    friend bool operator==(const MemberMap& a, const MemberMap& b) { return a._members == b._members; }
    friend auto operator<=>(const MemberMap& a, const MemberMap& b) { return a._members <=> b._members; }

private:
    /// Up to this many members are looked for one by one, which is quicker than hashing their names.
    static constexpr size_type unindexed = 16;

    static std::size_t hash(std::string_view name) { return std::hash<std::string_view>{}(name); }

    /// The position of the member of that name, or size() for none.
    size_type position(std::string_view name) const {
        if (_slots.empty()) {
            size_type member = 0;
            while (member < size() && _members[member].first != name) ++member;
            return member;
        }
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t slot = hash(name) & mask;; slot = (slot + 1) & mask) {
            if (_slots[slot] == 0) return size();
            if (_members[_slots[slot] - 1].first == name) return _slots[slot] - 1;
        }
    }

    /// Makes room in the index for that many members, at most half full, so that adding to it cannot fail.
    void reserveIndex(size_type members) {
        if (members <= unindexed || members * 2 <= _slots.size()) return;
        std::vector<std::uint32_t> slots(std::bit_ceil(members * 2));
        _slots.swap(slots);
        for (size_type member = 0; member < size(); ++member) index(member);
    }

    void index(size_type member) noexcept {
        if (_slots.empty()) return;
        const std::size_t mask = _slots.size() - 1;
        std::size_t slot = hash(_members[member].first) & mask;
        while (_slots[slot] != 0) slot = (slot + 1) & mask;
        _slots[slot] = std::uint32_t(member + 1);
    }

    Container _members;
    /// For each slot, the position of a member plus one, by the hash of its name and then the next free slot; 0 is
    /// free. Empty while there are few members.
    std::vector<std::uint32_t> _slots;
};

} // namespace ys
