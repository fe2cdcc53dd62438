#include "platform/log.h"

#include "platform/log_file.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace ys::Log {
namespace {

struct Record {
    LogType type;
    std::string message;
    bool onStderr = false;
};

/// Whether the next record, and the one being delivered, are on stderr already.
bool nextOnStderr = false;
bool deliveredOnStderr = false;

/// Ends the echo of a subscriber that logs about every record it gets.
constexpr std::size_t maxChainedRecords = 64;

/// Alerts come one for each run of failures; past these, a caller who never reads stderr could fill its pipe and hold
/// the game.
constexpr int maxAlerts = 100;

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

void alert(std::string_view message) {
    static int alerted = 0;
    if (++alerted <= maxAlerts) {
        std::fprintf(stderr, "%s\n", logRecord(LogType::Error, message).c_str());
        std::fflush(stderr);
        nextOnStderr = true;
    }
    write(LogType::Error, message);
}

bool onStderr() {
    return deliveredOnStderr;
}

void write(LogType type, std::string_view message) {
    static auto& queue = *new std::vector<Record>;
    queue.push_back({type, std::string(message), std::exchange(nextOnStderr, false)});
    if (queue.size() > 1) return;

    for (std::size_t i = 0; i < queue.size() && i < maxChainedRecords; ++i) {
        const Record record = queue[i];
        deliveredOnStderr = record.onStderr;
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
    deliveredOnStderr = false;
}

} // namespace ys::Log
