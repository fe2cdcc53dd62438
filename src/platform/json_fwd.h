#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <utility>

namespace ys {

template <class Key, class Value, class IgnoredLess, class Allocator = std::allocator<std::pair<const Key, Value>>>
class MemberMap;

/// Keeps member order and exact 64-bit integers, and finds a member by its name in constant time, so that text of
/// any size is read in time in proportion to it. Its full header (platform/json.h) is slow to compile: most code needs
/// only the Document, Reader and Writer of engine/content/json.h, or a field list.
using Json = nlohmann::basic_json<MemberMap>;

} // namespace ys
