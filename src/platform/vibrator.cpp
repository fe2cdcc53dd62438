/*
 * Keeps the latest 64 requests, dropping the oldest before a 65th goes in.
 */
#include "platform/vibrator.h"

namespace ys {

void Vibrator::play(Vibration vibration) {
    constexpr std::size_t remembered = 64;
    if (_recent.size() == remembered) _recent.pop_front();
    _recent.push_back(std::move(vibration));
}

} // namespace ys
