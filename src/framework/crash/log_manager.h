#pragma once

#include "framework/singletons/singleton.h"
#include "platform/date.h"
#include "platform/log.h"

#include <deque>
#include <optional>

namespace ys {

class Writer;

/// Keeps the latest log lines of the chosen kinds for an upload on request, and forwards each at once when the remote
/// configuration says so.
class LogManager : public BaseSingleton<LogManager> {
public:
    struct LogData {
        std::string log;
        std::string stackTrace;
        LogType type = LogType::Log;
        DateTime time; // local

        std::string toString() const;
        void write(Writer writer) const;
    };

    void fields(Fields& f) override;

    void SendLiveLog(const LogData& logData);
    void SendLastLogs();
    /// Whether kept lines are also sent at once.
    bool isEnabled() const { return _isEnabled; }
    /// Oldest first.
    const std::deque<LogData>& logs() const { return _logDataQueue; }

private:
    void onEnable() override;
    void onDisable() override { _subscription.reset(); }
    void onLog(LogType type, std::string_view message);

    /// Stands in for the remote switch where the setting "editorMode" is on.
    bool _isDebugEnabled = false;
    std::deque<LogData> _logDataQueue;
    std::vector<LogType> _enabledLogTypes;
    bool _isEnabled = false;
    /// A line is being sent.
    bool _forwarding = false;
    int _limit = 0;
    std::optional<Log::Subscription> _subscription;
};

} // namespace ys
