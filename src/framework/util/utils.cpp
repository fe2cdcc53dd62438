/*
 * Collects helpers for time stamps, colour text, squash-and-stretch scales and addresses. The
 * clock readings come from DeviceClock, and the scale functions all go through one template that
 * differs only by axis.
 */
#include "framework/util/utils.h"

#include "platform/device_clock.h"

#include <charconv>
#include <fmt/core.h>

namespace ys::Utils {

namespace {

TimeSpan since(std::int64_t timestamp) {
    return DeviceClock::utcNow() - DateTime::unixEpoch().addSeconds(double(timestamp));
}

template <class Vector>
Vector stretched(int axis, float newScale, Vector scale) {
    // The product of the chosen axis and each other axis stays the same: (1,1,1) with x set to 2
    // gives (2, 0.5, 0.5). The new scale must not be zero, since it divides.
    Vector result = scale * scale[axis] / newScale;
    result[axis] = newScale;
    return result;
}

} // namespace

std::int64_t timestamp() {
    return DeviceClock::unixMilliseconds() / 1000;
}

DateTime UnixTimeStampToDateTime(double unixTimeStamp) {
    // Rounding to whole minutes removes the moment that passes between the two clock readings.
    const double zoneMinutes = std::round((DeviceClock::now() - DeviceClock::utcNow()).totalMinutes());
    return DateTime::unixEpoch().addSeconds(unixTimeStamp).addMinutes(zoneMinutes);
}

// Gives only the seconds part of the span: 125 seconds ago gives 5 here and 2 from getMinutesFrom.
int getSecondsFrom(std::int64_t timestamp) {
    return since(timestamp).seconds();
}

int getMinutesFrom(std::int64_t timestamp) {
    return since(timestamp).minutes();
}

Color hexToColor(std::string_view hex) {
    unsigned value = 0;
    const bool valid = hex.size() >= 7 && hex[0] == '#' &&
                       std::from_chars(hex.data() + 1, hex.data() + 7, value, 16).ptr == hex.data() + 7;
    return Color::rgb(valid ? value : 0);
}

std::string colorToHex(Color color) {
    std::string hex = "#";
    for (const float part : {color.r, color.g, color.b}) {
        const int value = toInt(part * 255);
        // One component outside the range turns the whole colour black, as 1.5 would.
        if (value < 0 || value > 255) return "#000000";
        hex += fmt::format("{:02X}", value);
    }
    return hex;
}

Vec3 scaleModifiedWithX(float newScale, Vec3 scale) {
    return stretched(0, newScale, scale);
}
Vec3 scaleModifiedWithY(float newScale, Vec3 scale) {
    return stretched(1, newScale, scale);
}
Vec3 scaleModifiedWithZ(float newScale, Vec3 scale) {
    return stretched(2, newScale, scale);
}
Vec2 scale2DModifiedWithX(float newScale, Vec2 scale) {
    return stretched(0, newScale, scale);
}
Vec2 scale2DModifiedWithY(float newScale, Vec2 scale) {
    return stretched(1, newScale, scale);
}

std::string MemoryAddress::Get(const void* object) {
    return fmt::format("0x{:x}", reinterpret_cast<std::uintptr_t>(object));
}

} // namespace ys::Utils
