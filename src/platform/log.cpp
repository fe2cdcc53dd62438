#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace ys::Log {
namespace {

struct Record {
    LogType type;
    std::string message;
};

/// Ends the echo of a subscriber that logs about every record it gets.
constexpr std::size_t maxChainedRecords = 64;

std::vector<Subscription*>& subscriptions() {
    static auto& list = *new std::vector<Subscription*>; // never destroyed: static destructors may still log
    return list;
}

} // namespace

Subscription::Subscription(Handler handler) : _handler(std::move(handler)) {
    subscriptions().push_back(this);
}

Subscription::~Subscription() {
    std::erase(subscriptions(), this);
}

std::string_view excerpt(std::string_view text) {
    if (text.size() <= maxMessageSize) return text;
    std::size_t end = maxMessageSize;
    // Back to the first byte of the character that would be cut; UTF-8's continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80 && maxMessageSize - end < 3) --end;
    return text.substr(0, end);
}

void write(LogType type, std::string_view message) {
    static auto& queue = *new std::vector<Record>;
    queue.push_back({type, std::string(excerpt(message))});
    if (queue.size() > 1) return;

    for (std::size_t i = 0; i < queue.size() && i < maxChainedRecords; ++i) {
        const Record record = queue[i];
        for (Subscription* subscription : std::vector(subscriptions())) {
            if (std::ranges::count(subscriptions(), subscription) == 0) continue;
            try {
                subscription->_handler(record.type, record.message);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "A log subscriber failed: %s\n", error.what());
            }
        }
    }
    queue.clear();
}

} // namespace ys::Log
