#pragma once

#include <concepts>
#include <limits>

// Whole-number arithmetic on values that come from outside the build, such as remote tuning and the save: a result
// beyond the type's range gives the nearest limit, so that a level or a year at the limit stays there instead of
// wrapping round to a negative one.

namespace ys {

template <std::signed_integral T>
constexpr T addSaturated(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T subtractSaturated(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// The value in the range of T, or its nearest limit; for a result worked out exactly in a wider type.
template <std::signed_integral T, std::signed_integral Wide>
constexpr T narrowSaturated(Wide value) {
    return value > std::numeric_limits<T>::max()   ? std::numeric_limits<T>::max()
           : value < std::numeric_limits<T>::min() ? std::numeric_limits<T>::min()
                                                   : T(value);
}

} // namespace ys
