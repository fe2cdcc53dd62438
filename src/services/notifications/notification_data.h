#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ys {

class Fields;

struct NotificationItemJsonData {
    int id = 0;
    std::string title, text;
    double fireTime = 0;              // minutes after it is scheduled
    std::optional<double> repeatTime; // minutes
    int time = 0;                     // an hour of the day, 1 to 23, in place of fireTime
    std::string setupType;            // "auto": scheduled at every launch
    std::string SmallIcon, LargeIcon;
    /// The id of its channel; not part of the document.
    std::string ownerChannel;

    void fields(Fields& f);
};

struct NotificationChannelJsonData {
    std::string id, name, description, importance;
    std::vector<NotificationItemJsonData> items;

    void fields(Fields& f);
};

/// The remote document of local notifications.
struct NotificationJsonData {
    bool enabled = false;
    std::vector<NotificationChannelJsonData> channels;

    void fields(Fields& f);
    /// Gives each item its channel, and drops those that cannot be scheduled.
    void link();
};

} // namespace ys
