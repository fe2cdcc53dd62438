#pragma once

#include "platform/log.h"

#include <string>
#include <utility>
#include <vector>

namespace ys {

/// Keeps what is logged while it lives.
class CapturedLog {
public:
    struct Record {
        LogType type;
        std::string message;
    };

    const std::vector<Record>& records() const { return _records; }
    /// How many records contain `text`.
    int count(std::string_view text) const;
    bool contains(std::string_view text) const { return count(text) > 0; }
    /// The errors, asserts and exceptions since the last call, one a line. Fixtures fail a test that leaves any.
    std::string takeProblems() { return std::exchange(_problems, {}); }

private:
    void add(LogType type, std::string_view message);

    std::vector<Record> _records;
    std::string _problems;
    Log::Subscription _subscription{[this](LogType type, std::string_view message) { add(type, message); }};
};

} // namespace ys
