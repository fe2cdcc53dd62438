/*
 * Keeps each record for counting by substring, and copies those other than Log and Warning into
 * the text that takeProblems() empties.
 */
#include "support/captured_log.h"

#include <algorithm>

namespace ys {

int CapturedLog::count(std::string_view text) const {
    return int(std::ranges::count_if(_records, [&](const Record& r) { return r.message.find(text) != text.npos; }));
}

void CapturedLog::add(LogType type, std::string_view message) {
    _records.push_back({type, std::string(message)});
    if (type != LogType::Log && type != LogType::Warning) _problems.append(message).append("\n");
}

} // namespace ys
