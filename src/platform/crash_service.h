#pragma once

#include <string_view>

/// The local end of the crash-reporting service: it writes to outbox/crash.jsonl.
namespace ys::CrashService {

/// The setting "crashCollection"; on unless that says otherwise.
bool isCollectionEnabled();
void logException(std::string_view message);
void log(std::string_view message);
void setCustomKey(std::string_view key, std::string_view value);

} // namespace ys::CrashService
