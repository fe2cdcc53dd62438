#pragma once

#include <algorithm>
#include <array>
#include <chrono>

namespace ys {

/// What a kind of work done in spare frame time costs, in ms: the median of the last five times, counting nothing
/// for those not yet done. So the first few are tried whatever they cost, and then one stall (such as the making of
/// a texture page) neither stops that work for good nor makes it look cheaper than it is; nor does the estimate fade
/// while nothing is done.
class ExpectedCost {
public:
    void record(float ms) { _recent[_next++ % _recent.size()] = ms; }
    float ms() const {
        std::array<float, 5> sorted = _recent;
        std::ranges::nth_element(sorted, sorted.begin() + sorted.size() / 2);
        return sorted[sorted.size() / 2];
    }

    /// Times `work` and records it when it did something; gives what it gave.
    template <typename Work>
    bool measure(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        const bool done = work();
        if (done) record(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
        return done;
    }

private:
    std::array<float, 5> _recent{};
    std::size_t _next = 0;
};

} // namespace ys
