#pragma once

#include "platform/date.h"

#include <vector>

namespace ys {

/// The local end of the device's notification service. The schedule is notifications.json in the data folder, and each
/// change and delivery is a line of the outbox. Two settings stand in for the player: "notificationPermission" is
/// "granted", or the answer that a request gets after a second ("accept", "reject"); "openedFromNotification" is a
/// flag.
class NotificationService {
public:
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
    enum class Permission { NotRequested, Pending, Granted, Denied };
    enum class Status { Unknown, Scheduled, Delivered };

    struct Channel {
        std::string id, name, description;
        Importance importance = Importance::None;
    };
    struct Notification {
        int id = 0;
        std::string channel, title, text;
        DateTime fireTime;     // local
        int repeatMinutes = 0; // 0: once
        std::string smallIcon, largeIcon;
        bool delivered = false;
    };

    /// Reads the schedule; a damaged one counts as empty.
    NotificationService();

    bool wasOpenedFromNotification() const;
    void requestPermission();
    Permission permission() const;

    void registerChannel(Channel channel);
    void deleteChannels();
    Status status(int id);
    /// Updates the one with the same id, if there is one.
    void schedule(Notification notification);
    void cancel(int id);
    void cancelAll();

    /// Writes the schedule if it has changed.
    void save();

private:
    void deliverDue();

    std::vector<Channel> _channels;
    std::vector<Notification> _notifications;
    std::optional<DateTime> _askedAt;
    bool _changed = false;
};

} // namespace ys
