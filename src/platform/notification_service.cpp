/*
 * Keeps channels and notifications in memory, reads them from a JSON file on construction and
 * writes them back in save() if something has changed. No timer runs: status() and cancel() first
 * call deliverDue(), so a notification that fell due is noticed only then. Registering,
 * scheduling, cancelling and delivering each add a line to the outbox. The player's answer comes
 * from a setting that is read afresh each time.
 */
#include "platform/notification_service.h"

#include "platform/device_clock.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/outbox.h"
#include "platform/settings.h"

#include <algorithm>

namespace ys {

namespace {

using Notification = NotificationService::Notification;

constexpr std::string_view timePattern = "yyyy-MM-dd HH:mm:ss";

std::filesystem::path scheduleFile() {
    return Files::dataFolder() / "notifications.json";
}

std::string playersAnswer() {
    return Settings::getString("notificationPermission", "granted");
}

Json describe(const Notification& n) {
    return {{"id", n.id},
            {"channel", n.channel},
            {"title", n.title},
            {"text", n.text},
            {"fireTime", n.fireTime.format(timePattern)},
            {"repeatMinutes", n.repeatMinutes},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"delivered", n.delivered}};
}

Json describe(const NotificationService::Channel& channel) {
    return {{"id", channel.id},
            {"name", channel.name},
            {"description", channel.description},
            {"importance", int(channel.importance)}};
}

// The members of details are laid over the line, so one called "action" would replace the action
// given here.
void note(std::string_view action, const Json& details) {
    Json line{{"action", action}};
    line.update(details);
    Outbox::write(Outbox::Notifications, line);
}

} // namespace

NotificationService::NotificationService() {
    try {
        const auto text = Files::read(scheduleFile());
        if (!text) return;
        const Json stored = Json::parse(*text);
        for (const Json& c : stored.at("channels"))
            _channels.push_back({c.at("id"), c.at("name"), c.at("description"), c.at("importance")});
        for (const Json& n : stored.at("notifications"))
            _notifications.push_back({n.at("id"), n.at("channel"), n.at("title"), n.at("text"),
                                      DateTime::parse(n.at("fireTime").get<std::string>(), timePattern).value(),
                                      n.at("repeatMinutes"), n.at("smallIcon"), n.at("largeIcon"), n.at("delivered")});
    } catch (const std::exception&) {
        // An entry that lacks a member throws after earlier ones were already added, so both lists
        // are emptied rather than left half read.
        _channels.clear();
        _notifications.clear();
    }
}

bool NotificationService::wasOpenedFromNotification() const {
    return Settings::getBool("openedFromNotification");
}

void NotificationService::requestPermission() {
    // Only the first request sets the time, so asking again does not restart the wait. If
    // permission is already granted, nothing is recorded.
    if (permission() == Permission::NotRequested) _askedAt = DeviceClock::utcNow();
}

// With the answer "accept" and a request at 12:00:00, this gives Pending until 12:00:01 and
// Granted from then on. The time of asking is not stored in the schedule, so a new service starts
// again at NotRequested unless the setting is "granted".
NotificationService::Permission NotificationService::permission() const {
    if (playersAnswer() == "granted") return Permission::Granted;
    if (!_askedAt) return Permission::NotRequested;
    if (DeviceClock::utcNow() < _askedAt->addSeconds(1)) return Permission::Pending;
    return playersAnswer() == "accept" ? Permission::Granted : Permission::Denied;
}

void NotificationService::registerChannel(Channel channel) {
    note("channel", describe(channel));
    // A channel with the same id is dropped first, which keeps ids unique and moves the channel to
    // the end of the list.
    std::erase_if(_channels, [&](const Channel& other) { return other.id == channel.id; });
    _channels.push_back(std::move(channel));
    _changed = true;
}

void NotificationService::deleteChannels() {
    // Or-ed in, so that an earlier unsaved change is not forgotten when there are no channels to
    // delete.
    _changed |= !_channels.empty();
    _channels.clear();
}

NotificationService::Status NotificationService::status(int id) {
    // Without this, a notification that fell due since the last look would still be reported as
    // Scheduled. A repeating one stays Scheduled, because delivery only moves its time on.
    deliverDue();
    const auto found = std::ranges::find(_notifications, id, &Notification::id);
    if (found == _notifications.end()) return Status::Unknown;
    return found->delivered ? Status::Delivered : Status::Scheduled;
}

void NotificationService::schedule(Notification notification) {
    const bool replaces =
        std::erase_if(_notifications, [&](const Notification& other) { return other.id == notification.id; }) > 0;
    // Must come before the move below, which empties the notification's strings.
    note(replaces ? "update" : "schedule", describe(notification));
    _notifications.push_back(std::move(notification));
    _changed = true;
}

void NotificationService::cancel(int id) {
    // A notification that is already due is delivered before it is cancelled, so the outbox shows
    // both lines in that order.
    deliverDue();
    if (std::erase_if(_notifications, [id](const Notification& other) { return other.id == id; }) == 0) return;
    note("cancel", {{"id", id}});
    _changed = true;
}

// Ends because cancel() erases at least the front entry, and deliverDue() removes none. The id is
// passed by value, so it outlives the entry it came from.
void NotificationService::cancelAll() {
    while (!_notifications.empty()) cancel(_notifications.front().id);
}

/// Nothing runs while the game is away, so what fell due meanwhile is delivered when the schedule is next looked at.
void NotificationService::deliverDue() {
    const DateTime now = DeviceClock::now();
    for (Notification& due : _notifications) {
        if (due.delivered || now < due.fireTime) continue;
        // A rejection only keeps the delivery out of the outbox; the schedule advances all the
        // same.
        if (playersAnswer() != "reject") note("deliver", describe(due));
        if (due.repeatMinutes > 0) {
            // Finds the first repeat after now, so several missed ones count as a single delivery.
            // Due at 10:00 every 30 minutes and seen at 11:10: 70 / 30 rounds down to 2, plus 1 is
            // 3 periods, so the next is 11:30. Seen exactly on time, it moves by one period.
            const double periods = std::floor((now - due.fireTime).totalMinutes() / due.repeatMinutes) + 1;
            due.fireTime = due.fireTime.addMinutes(periods * due.repeatMinutes);
        } else {
            due.delivered = true;
        }
        _changed = true;
    }
}

void NotificationService::save() {
    if (!std::exchange(_changed, false)) return;
    Json stored{{"channels", Json::array()}, {"notifications", Json::array()}};
    for (const Channel& channel : _channels) stored["channels"].push_back(describe(channel));
    for (const Notification& notification : _notifications) stored["notifications"].push_back(describe(notification));
    try {
        // The replace handler substitutes bytes that are not valid UTF-8; the default one would
        // throw from dump().
        Files::replace(scheduleFile(), stored.dump(2, ' ', false, Json::error_handler_t::replace));
    } catch (const FileError& error) {
        Log::warning("[NotificationService] {}", error.what());
    }
}

} // namespace ys
