/*
 * Keeps the latest log lines in a bounded queue and can forward each one to analytics as it
 * arrives. onEnable() reads the settings and then subscribes onLog(), which filters by type,
 * queues the line and perhaps sends it. SendLastLogs() uploads the whole queue on request, whether
 * or not live forwarding is on.
 */
#include "framework/crash/log_manager.h"

#include "engine/content/fields.h"
#include "engine/content/json.h"
#include "engine/content/registry.h"
#include "engine/core/enums.h"
#include "engine/core/format.h"
#include "framework/remote/remote_service.h"
#include "platform/device_clock.h"
#include "platform/settings.h"
#include "services/studio/velno_analytics.h"

#include <algorithm>

namespace ys {

REGISTER(LogManager);

namespace {

/// Every upload logs its outcome. Forwarding those lines too would never end.
bool comesFromUpload(std::string_view message) {
    return message.starts_with("[VelnoAnalytics") || message.starts_with("[VelnoAPI");
}

std::string isoText(DateTime local) {
    // The two clocks are read a moment apart, and rounding to minutes removes that difference. An
    // offset of -210 is written as -03:30; the sign is set separately because division and
    // remainder would both be negative.
    const int offset = roundToInt(float((DeviceClock::now() - DeviceClock::utcNow()).totalMinutes()));
    return fmt::format("{}T{}{}{:02}:{:02}", local.format("yyyy-MM-dd"), local.format("HH:mm:ss.fffffff"),
                       offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

} // namespace

std::string LogManager::LogData::toString() const {
    return formatText("[{0}] ({1}) {2}", time, enumName(type), log);
}

void LogManager::LogData::write(Writer writer) const {
    writer["log"].set(log);
    writer["stackTrace"].set(stackTrace);
    // Written as a number, the same form in which the remote setting lists the types.
    writer["type"].set(int(type));
    writer["time"].set(isoText(time));
}

void LogManager::fields(Fields& f) {
    f("_isDebugEnabled", _isDebugEnabled);
}

void LogManager::onEnable() {
    // Governs live forwarding only; the queue fills either way.
    _isEnabled = Settings::getBool("editorMode")
                     ? _isDebugEnabled
                     : RemoteService::getBool(RemoteKeys::console_log_enabled_boolean, false);
    _limit = RemoteService::getInt(RemoteKeys::console_log_limit_integer, 50);
    // Enabling again reads the list anew, and without this the types would pile up.
    _enabledLogTypes.clear();
    // Pieces that are not numbers are skipped: "0,x,3" leaves types 0 and 3.
    for (const auto& piece : split(RemoteService::getString(RemoteKeys::console_log_types_string, "0,1,2,3,4"), ','))
        if (const auto kind = parseInt(piece)) _enabledLogTypes.push_back(LogType(*kind));
    _subscription.emplace([this](LogType type, std::string_view message) { onLog(type, message); });
}

void LogManager::onLog(LogType type, std::string_view message) {
    if (std::ranges::find(_enabledLogTypes, type) == _enabledLogTypes.end()) return;
    // At a limit of 50 the oldest line makes room for the new one. The test for empty protects
    // pop_front() when the limit is zero or less; the queue then still holds one line.
    if (!_logDataQueue.empty() && int(_logDataQueue.size()) >= _limit) _logDataQueue.pop_front();
    _logDataQueue.push_back({std::string(message), "", type, DeviceClock::now()});
    if (!_isEnabled || _forwarding || comesFromUpload(message)) return;
    // Whatever the upload itself logs stays in the queue only.
    _forwarding = true;
    // A copy, because lines logged during the upload enter the same queue and may push this one
    // out.
    const LogData line = _logDataQueue.back();
    // Catching here keeps a failed upload away from the code that logged the line, and lets the
    // flag below be cleared.
    try {
        SendLiveLog(line);
    } catch (const std::exception& error) {
        Log::warning("[VelnoAnalytics]: onSaveFail - {}", error.what());
    }
    _forwarding = false;
}

void LogManager::SendLiveLog(const LogData& logData) {
    Document line;
    logData.write(line.writer());
    VelnoAnalytics::addLog(line.text());
}

void LogManager::SendLastLogs() {
    Document lines;
    // Made an array before any line is added, so that an empty queue still sends a list.
    lines.writer().setArray();
    // The queue is not emptied, so a second call sends the lines that are still in it again.
    for (const LogData& line : _logDataQueue) line.write(lines.writer().append());
    VelnoAnalytics::setLogList(lines.text());
}

} // namespace ys
