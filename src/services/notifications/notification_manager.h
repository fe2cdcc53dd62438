#pragma once

#include "framework/data/text_asset.h"
#include "framework/singletons/singleton.h"
#include "services/notifications/notification_platform.h"

namespace ys {

/// Reads the document of local notifications and schedules its reminders. It sits in the first scene, so that this
/// happens once a launch.
class NotificationManager : public BaseSingleton<NotificationManager> {
public:
    void fields(Fields& f) override;

    INotificationPlatform& getCurrentPlatform() { return *_platform; }
    /// Null when no item has that number.
    const NotificationItemJsonData* getNotificationDataById(std::string_view id) const;

private:
    void onAwake() override;
    void onStart() override;

    TextAsset _defaultAndroidJson;
    NotificationJsonData _jsonData;
    std::unique_ptr<INotificationPlatform> _platform;
};

} // namespace ys
