#pragma once

#include "engine/routines/routine.h"
#include "platform/notification_service.h"
#include "services/notifications/notification_data.h"

namespace ys {

class INotificationPlatform {
public:
    virtual ~INotificationPlatform() = default;

    /// Starts from a clean slate: what earlier launches scheduled is withdrawn.
    virtual void Initialize() = 0;
    /// Waits for the player's permission, then schedules the "auto" items.
    virtual Routine ScheduleNotifications() = 0;
    /// Schedules it, in place of any with its id.
    virtual void SendNotificationByJsonData(const NotificationItemJsonData& item) = 0;
    virtual void ClearNotificationById(std::string_view id) = 0;
};

/// Notifications on a service with channels and a permission to post.
class AndroidNotificationPlatform final : public INotificationPlatform {
public:
    /// The preference that says the player's answer has been reported.
    static constexpr std::string_view KeyHasPermissionEvent = "KeyHasPermissionEvent";

    explicit AndroidNotificationPlatform(NotificationJsonData document) : _notificationJsonData(std::move(document)) {}

    void Initialize() override;
    Routine ScheduleNotifications() override;
    void SendNotificationByJsonData(const NotificationItemJsonData& item) override;
    void ClearNotificationById(std::string_view id) override;

private:
    void schedule(const NotificationItemJsonData& item);
    void reportPermission() const;

    NotificationJsonData _notificationJsonData;
    NotificationService _service;
    bool _isInitialized = false;
};

} // namespace ys
