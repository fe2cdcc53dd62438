/*
 * Loads the notification document, with a default from the component's own fields, and hands it to
 * the Android platform, which is set up and asked to schedule on start.
 */
#include "services/notifications/notification_manager.h"

#include "engine/core/format.h"
#include "framework/remote/custom_json_utility.h"
#include "framework/remote/remote_keys.h"

namespace ys {

REGISTER(NotificationManager);

void NotificationManager::fields(Fields& f) {
    f("_defaultAndroidJson", _defaultAndroidJson);
}

void NotificationManager::onAwake() {
    BaseSingleton::onAwake();
    CustomJsonUtility::TryParseRemote(RemoteKeys::notifications_android_json, _defaultAndroidJson, _jsonData);
    // Linking comes before the platform is built, so that it receives items with their channels
    // set and the invalid hours gone.
    _jsonData.link();
    _platform = std::make_unique<AndroidNotificationPlatform>(_jsonData);
}

void NotificationManager::onStart() {
    _platform->Initialize();
    start(_platform->ScheduleNotifications());
}

// Searches channels in document order, so the first item wins if an id is repeated, and null means
// no match. The pointer leads into _jsonData and holds only while its lists are unchanged.
const NotificationItemJsonData* NotificationManager::getNotificationDataById(std::string_view id) const {
    const auto number = parseInt(id);
    for (const auto& channel : _jsonData.channels)
        for (const auto& item : channel.items)
            if (item.id == number) return &item;
    return nullptr;
}

} // namespace ys
