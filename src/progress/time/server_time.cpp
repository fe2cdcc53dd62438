/*
 * Keeps one shared Clock that the static getters read. A time arrives through request at the start
 * or through Refresh later, both ending in accept; after that onUpdate advances it by frame time.
 * Without a configured address, errorCase takes the device's time and onUpdate repeats that
 * instead of counting.
 */
#include "progress/time/server_time.h"

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "platform/device_clock.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/settings.h"

#include <optional>

namespace ys {

REGISTER(ServerTime);

struct ServerTime::Clock : System {
    std::int64_t milliseconds = 0;
    bool followsDevice = false;
    double remainder = 0; // milliseconds not yet counted
    // Lets several active components share the clock: the first onUpdate of a frame advances it
    // and the others return.
    long long lastFrame = -1;
    std::optional<HttpRequest> asked; // by Refresh, until its reply

    void run(Phase phase) override {
        if (phase != Phase::Input || !asked || !asked->done()) return;
        // Emptied before the reply is handled, so that it is accepted once.
        const HttpRequest reply = *std::exchange(asked, std::nullopt);
        accept(reply.response());
    }
};

namespace {

/// The reply is one number: a longer one is refused while it arrives, so that reading it costs no frame.
HttpOptions timeRequest() {
    return {.maxBodySize = 4 << 10};
}

struct TimeResponseData {
    std::int64_t time = 0;

    void fields(Fields& f) { f("time", time); }
};

} // namespace

ServerTime::Clock& ServerTime::clock() {
    return systemOf<Clock>();
}

std::int64_t ServerTime::Milliseconds() {
    return clock().milliseconds;
}

std::string ServerTime::API_TIME_URL() {
    std::string root = Settings::getString("publisherApiRoot");
    // Avoids a double slash in the joined address.
    if (root.ends_with('/')) root.pop_back();
    return root.empty() ? root : root + "/v2/time";
}

DateTime ServerTime::nowOrDeviceTime() {
    return Active() ? Now() : DeviceClock::utcNow();
}

void ServerTime::Refresh() {
    const std::string url = API_TIME_URL();
    if (url.empty()) return errorCase();
    // Replaces a request still waiting, whose reply is then not read here.
    clock().asked = HttpRequest::get(url, timeRequest());
}

void ServerTime::errorCase() {
    clock().milliseconds = DeviceClock::unixMilliseconds();
    clock().followsDevice = true;
}

void ServerTime::onStart() {
    if (API_TIME_URL().empty())
        errorCase();
    else
        start(request());
}

Routine ServerTime::request() {
    const HttpRequest reply = HttpRequest::get(API_TIME_URL(), timeRequest());
    while (!reply.done()) co_await nextFrame();
    accept(reply.response());
}

void ServerTime::accept(const HttpResponse& response) {
    if (!response.ok() || response.status != 200)
        return Log::warning("[ServerTime] The request failed with status {}: {}", response.status, response.error);
    try {
        TimeResponseData data;
        readJson(response.body, data);
        // 0 must be refused because it stands for the unknown time, and a value past the latest
        // date could not be converted.
        if (data.time <= 0 || data.time > DateTime::max().unixMilliseconds()) throw ContentError("it holds no time");
        Clock& running = clock();
        running.milliseconds = data.time;
        running.followsDevice = false;
        running.remainder = 0;
    } catch (const ContentError& error) {
        Log::warning("[ServerTime] Unexpected reply: {}", error.what());
    }
}

void ServerTime::onUpdate() {
    Clock& running = clock();
    if (!Active() || std::exchange(running.lastFrame, Time::frame()) == Time::frame()) return;
    if (running.followsDevice) return errorCase();
    // Unscaled, so slow motion does not slow the clock. A frame of 16.7 ms adds 16 and carries 0.7
    // over; dropping the fraction would make the clock lag.
    running.remainder += double(Time::unscaledDelta()) * 1000;
    const auto whole = toInt64(running.remainder);
    running.milliseconds += whole;
    running.remainder -= double(whole);
}

} // namespace ys
