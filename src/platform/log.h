#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace ys {

enum class LogType { Error, Assert, Warning, Log, Exception };

namespace Log {

/// The longest message that a record keeps, in bytes; the rest is cut off before anything copies it.
constexpr std::size_t maxMessageSize = 16 << 10;

/// The start of `text` that a record keeps: at most `maxMessageSize` bytes, ending before a character that does not
/// fit whole. Log outside text, such as a host's reply, through it, so that no copy of the whole is made.
std::string_view excerpt(std::string_view text);

/// Hands one record, its message cut to its excerpt, to every subscriber. What a subscriber logs in turn is delivered
/// after that record.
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
