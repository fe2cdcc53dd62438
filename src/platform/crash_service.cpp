/*
 * Turns exceptions, log lines and custom keys into records for the crash outbox, where the "kind"
 * field tells them apart, so a new sort of record needs its own value there.
 */
#include "platform/crash_service.h"

#include "platform/json.h"
#include "platform/outbox.h"
#include "platform/settings.h"

namespace ys::CrashService {

bool isCollectionEnabled() {
    return Settings::getBool("crashCollection", true);
}

void logException(std::string_view message) {
    Outbox::write(Outbox::Crash, {{"kind", "exception"}, {"message", message}});
}

void log(std::string_view message) {
    Outbox::write(Outbox::Crash, {{"kind", "log"}, {"message", message}});
}

void setCustomKey(std::string_view key, std::string_view value) {
    Outbox::write(Outbox::Crash, {{"kind", "key"}, {"key", key}, {"value", value}});
}

} // namespace ys::CrashService
