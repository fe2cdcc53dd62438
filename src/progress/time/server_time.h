#pragma once

#include "engine/scene/component.h"
#include "platform/date.h"

namespace ys {

struct HttpResponse;

/// The clock of the economy's timers. It comes from the publisher's time service, so that changing the device's clock
/// gains nothing; where no host is set, the device's UTC clock answers. An active component keeps it running.
class ServerTime : public Component {
public:
    /// Empty when the setting "publisherApiRoot" is.
    static std::string API_TIME_URL();

    /// Unix milliseconds; 0 while the time is unknown.
    static std::int64_t Milliseconds();
    static bool Active() { return Milliseconds() != 0; }
    /// UTC; 1970 while the time is unknown.
    static DateTime Now() { return DateTime::fromUnixMilliseconds(Milliseconds()); }
    static std::int64_t Ticks() { return Now().ticks; }
    /// For dates that get saved or that judge whether a timed item has run out, which the unknown time must not do.
    static DateTime nowOrDeviceTime();

    /// Asks and goes on: the reply sets the time in a later frame, and a failure leaves it as it was.
    static void Refresh();
    /// Takes the device's clock.
    static void errorCase();

private:
    void onStart() override;
    void onUpdate() override;
    static Routine request();
    static void accept(const HttpResponse& response);

    struct Clock;
    /// The launch's: a new one starts with the time unknown.
    static Clock& clock();
};

} // namespace ys
