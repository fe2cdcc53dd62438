#include "services/notifications/notification_platform.h"

#include "engine/core/enums.h"
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "platform/device_clock.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/analytics/analytics_manager.h"

namespace ys {

namespace {

using Importance = NotificationService::Importance;
using Permission = NotificationService::Permission;
using Status = NotificationService::Status;

Importance importanceOf(std::string_view text) {
    for (const Importance level : enumValues<Importance>())
        if (toLower(enumName(level)) == toLower(text)) return level;
    return Importance::None;
}

DateTime fireTimeOf(const NotificationItemJsonData& item) {
    const DateTime now = DeviceClock::now();
    if (item.time <= 0) return now.addMinutes(item.fireTime);
    const DateTime today = now.date().addHours(item.time);
    return today < now ? today.addDays(1) : today;
}

} // namespace

void AndroidNotificationPlatform::Initialize() {
    if (_service.wasOpenedFromNotification()) AnalyticsManager::customEvent("Push_notif_tapped");
    _service.cancelAll();
    _service.deleteChannels();
    if (!_notificationJsonData.enabled) return _service.save();

    _service.requestPermission();
    for (const auto& channel : _notificationJsonData.channels) {
        _service.registerChannel({channel.id, channel.name, channel.description, importanceOf(channel.importance)});
        Log::info("[NotificationManager::Initialize] Channel registered! ({}, {})", channel.id, channel.name);
    }
    _isInitialized = true;
    Log::info("[NotificationManager::Initialize] Initialize completed!");
}

Routine AndroidNotificationPlatform::ScheduleNotifications() {
    if (!_isInitialized) co_return;
    while (_service.permission() == Permission::Pending) co_await nextFrame();
    reportPermission();
    for (const auto& channel : _notificationJsonData.channels)
        for (const auto& item : channel.items)
            if (item.setupType == "auto") schedule(item);
    _service.save();
}

void AndroidNotificationPlatform::reportPermission() const {
    if (Preferences::hasKey(KeyHasPermissionEvent)) return;
    const bool granted = _service.permission() == Permission::Granted;
    Preferences::setInt(KeyHasPermissionEvent, granted);
    AnalyticsManager::customEvent(granted ? "Push_notif_accepted" : "Push_notif_rejected");
}

void AndroidNotificationPlatform::SendNotificationByJsonData(const NotificationItemJsonData& item) {
    if (!_isInitialized) return;
    schedule(item);
    _service.save();
}

void AndroidNotificationPlatform::schedule(const NotificationItemJsonData& item) {
    Log::info("[NotificationManager::SendNotificationByJsonData] Sending/Scheduling notification... ({}, {})",
              item.title, item.text);
    if (_service.status(item.id) == Status::Delivered) _service.cancel(item.id);
    _service.schedule({.id = item.id,
                       .channel = item.ownerChannel,
                       .title = item.title,
                       .text = item.text,
                       .fireTime = fireTimeOf(item),
                       .repeatMinutes = toInt(float(item.repeatTime.value_or(0))),
                       .smallIcon = item.SmallIcon,
                       .largeIcon = item.LargeIcon});
}

void AndroidNotificationPlatform::ClearNotificationById(std::string_view id) {
    if (const auto number = parseInt(id)) _service.cancel(*number);
    _service.save();
}

} // namespace ys
