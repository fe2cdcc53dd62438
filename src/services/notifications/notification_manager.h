#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

// Placeholder: reads no document (the built-in one is data/notifications.json) and schedules nothing.
struct NotificationItemJsonData {
    std::string title, SmallIcon, LargeIcon;
};

struct INotificationPlatform {
    void SendNotificationByJsonData(const NotificationItemJsonData&) {}
    void ClearNotificationById(std::string_view) {}
};

class NotificationManager : public BaseSingleton<NotificationManager> {
public:
    INotificationPlatform& getCurrentPlatform() { return _platform; }
    const NotificationItemJsonData* getNotificationDataById(std::string_view) const { return nullptr; }

private:
    INotificationPlatform _platform;
};

} // namespace ys
