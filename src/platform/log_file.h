#pragma once

#include "platform/log.h"

#include <filesystem>
#include <string>

namespace ys {

/// A record as the log file shows it: "[Warning] text". Its further lines are indented, so that none looks like a
/// record, and other control characters, of either range, are written as escapes ("\r", "\x1B", "\u009B"), so that
/// none reaches a terminal.
std::string logRecord(LogType type, std::string_view message);

/// Empties a file, then writes every log record to it for as long as it lives. Past 1 MB the older half goes.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& path);

private:
    Log::Subscription _subscription;
};

} // namespace ys
