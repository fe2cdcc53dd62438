/*
 * Counts the errors and exceptions that the log delivers and turns them into a thrown summary or a
 * short note.
 */
#include "driver/log_watch.h"

#include "platform/log_file.h"

#include <fmt/format.h>

#include <stdexcept>

namespace ys {

// The callback writes to this object's members. The subscription is declared last, so it starts
// after they are built and ends before they are destroyed.
LogWatch::LogWatch(bool echo)
    : _subscription([this, echo](LogType type, std::string_view message) {
          if (type == LogType::Log || type == LogType::Warning) return;
          (type == LogType::Error ? _errors : _exceptions)++;
          if (_first.empty()) _first = logRecord(type, message.substr(0, 300));
          if (echo) fmt::print(stderr, "{}\n", logRecord(type, message.substr(0, 500)));
      }) {}

void LogWatch::throwOnExceptions() const {
    if (_exceptions > 0)
        throw std::runtime_error(fmt::format("{} exceptions or assertions; the first: {}", _exceptions, _first));
}

std::string LogWatch::errorNote() const {
    return _errors ? fmt::format("; {} errors, the first: {}", _errors, _first) : "";
}

} // namespace ys
