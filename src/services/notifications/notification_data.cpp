/*
 * Maps the notification document to its structs field by field, then prepares the parsed items for
 * scheduling.
 */
#include "services/notifications/notification_data.h"

#include "engine/content/fields.h"
#include "platform/log.h"

namespace ys {

void NotificationItemJsonData::fields(Fields& f) {
    f("id", id)("title", title)("text", text)("fireTime", fireTime)("repeatTime", repeatTime)("time", time);
    f("setupType", setupType)("SmallIcon", SmallIcon)("LargeIcon", LargeIcon);
}

void NotificationChannelJsonData::fields(Fields& f) {
    f("id", id)("name", name)("description", description)("importance", importance)("items", items);
}

void NotificationJsonData::fields(Fields& f) {
    f("enabled", enabled)("channels", channels);
}

// Has to run after each parse, since ownerChannel is not among the mapped fields and would stay
// empty. An hour of 23 is kept, while 24 is logged and its item removed.
void NotificationJsonData::link() {
    for (auto& channel : channels) {
        std::erase_if(channel.items, [](const NotificationItemJsonData& item) {
            if (item.time > 23)
                Log::warning("[NotificationManager] Item {} is skipped: {} is no hour of the day.", item.id, item.time);
            return item.time > 23;
        });
        for (auto& item : channel.items) item.ownerChannel = channel.id;
    }
}

} // namespace ys
