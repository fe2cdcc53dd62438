#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace ys {

enum class LogType { Error, Assert, Warning, Log, Exception };

namespace Log {

/// Hands one record to every subscriber. What a subscriber logs in turn is delivered after that record.
void write(LogType type, std::string_view message);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// An error that must be seen even where the log cannot be written, such as progress that could not be saved: it is
/// written to stderr at once (the first 100 of a process), then handed to every subscriber.
void alert(std::string_view message);
template <class... Args>
void alert(fmt::format_string<Args...> format, Args&&... args) {
    alert(std::string_view(fmt::vformat(format, fmt::make_format_args(args...))));
}
/// Whether the record being handed to the subscribers is on stderr already.
bool onStderr();

/// Receives every record for as long as it lives.
class Subscription {
public:
    using Handler = std::function<void(LogType, std::string_view)>;

    explicit Subscription(Handler handler);
    ~Subscription();
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

private:
    friend void write(LogType, std::string_view);
    Handler _handler;
};

} // namespace Log
} // namespace ys
