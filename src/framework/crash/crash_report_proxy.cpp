/*
 * Checks the state of the crash service before passing messages, faults and keys to it. Messages
 * and faults need the service to be ready and collection to be on; custom keys need only
 * readiness. Whatever is held back goes to the ordinary log. SetCustomKey() also adds the level
 * name and the DebugTimer reading to the value.
 */
#include "framework/crash/crash_report_proxy.h"

#include "engine/core/engine.h"
#include "engine/core/enums.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "platform/crash_service.h"
#include "platform/date.h"
#include "platform/log.h"

#include <cmath>

namespace ys {

namespace {

using CustomKey = CrashReportProxy::CustomKey;

// Kept among the engine's systems rather than in a static, so the flag belongs to one engine and
// begins as false.
struct ServiceReady : System {
    bool ready = false;
};

std::string keyName(CustomKey key) {
    // These lie beyond the values that enumName() knows.
    switch (key) {
    case CustomKey::InterAd_0_Loaded: return "InterAd_0_Loaded";
    case CustomKey::InterAd_1_Shown: return "InterAd_1_Shown";
    case CustomKey::InterAd_2_Clicked: return "InterAd_2_Clicked";
    case CustomKey::InterAd_3_Dismissed: return "InterAd_3_Dismissed";
    case CustomKey::InterAd_4_LoadFailed: return "InterAd_4_LoadFailed";
    case CustomKey::InterAd_4_DisplayFailed: return "InterAd_4_DisplayFailed";
    case CustomKey::NavigationMenuSelect: return "NavigationMenuSelect";
    default: return enumName(key);
    }
}

bool checkReady(std::string_view operation, std::string_view message) {
    if (!CrashReportProxy::isReady())
        Log::info("[CrashReportProxy::{}] Crash reporting is not initialized yet: {}", operation, message);
    return CrashReportProxy::isReady();
}

bool checkCollecting(std::string_view operation, std::string_view message) {
    // Readiness comes first, so the service is not asked about collection before it has started.
    if (!checkReady(operation, message)) return false;
    if (CrashService::isCollectionEnabled()) return true;
    Log::error("[CrashReportProxy::{}] Crash collection is off: {}", operation, message);
    return false;
}

} // namespace

bool CrashReportProxy::isReady() {
    // The flag lives in the engine, so the engine's existence is tested before it is read. Without
    // an engine the answer is false.
    return Engine::exists() && systemOf<ServiceReady>().ready;
}

void CrashReportProxy::setReady(bool ready) {
    systemOf<ServiceReady>().ready = ready;
}

void CrashReportProxy::LogException(std::string_view message) {
    if (checkCollecting("LogException", message)) CrashService::logException(message);
}

void CrashReportProxy::Log(std::string_view message) {
    if (checkCollecting("Log", message)) CrashService::log(message);
}

void CrashReportProxy::SetCustomKey(CustomKey key, std::string_view value) {
    if (!checkReady("SetCustomKey", value)) return;
    std::string text(value);
    // Both the callback and its result may be missing, and the level part is then left out. "Shop"
    // on level "3" after 62.5 seconds becomes "Shop - Level: '3' - Elapsed Time: '00:01:02:500'".
    if (const auto level = currentLevelName ? currentLevelName() : std::nullopt) text += " - Level: '" + *level + "'";
    text += " - Elapsed Time: '" + DebugTimer::elapsedTime() + "'";
    CrashService::setCustomKey("`" + keyName(key) + "`", text);
}

void DebugTimer::initialize() {
    _startTime = Time::now();
}

std::string DebugTimer::elapsedTime() {
    // Rounds to whole milliseconds before splitting: 62.5 seconds become 62500 ms, shown as
    // 00:01:02:500. After 25 hours the hour field reads 01.
    const auto span = TimeSpan::fromMilliseconds(std::round((Time::now() - _startTime) * 1000.0));
    return formatText("{0:D2}:{1:D2}:{2:D2}:{3:D3}", span.hours(), span.minutes(), span.seconds(), span.milliseconds());
}

} // namespace ys
