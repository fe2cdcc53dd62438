/*
 * Copies a range while keeping only the first element seen for each key, using an ordered set to
 * remember the keys already met.
 */
#pragma once

#include <functional>
#include <set>
#include <vector>

namespace ys::CustomLinq {

/// The first element for each key, in their order.
template <class Range, class KeySelector>
auto DistinctBy(const Range& source, KeySelector keySelector) {
    using Element = std::decay_t<decltype(*std::begin(source))>;
    // Keys are compared with operator<, so the key type must be orderable.
    std::set<std::decay_t<std::invoke_result_t<KeySelector, const Element&>>> seen;
    std::vector<Element> distinct;
    for (const Element& element : source)
        if (seen.insert(std::invoke(keySelector, element)).second) distinct.push_back(element);
    return distinct;
}

} // namespace ys::CustomLinq
