#pragma once

#include "engine/core/math.h"
#include "platform/date.h"

#include <string>

namespace ys::Utils {

/// Whole seconds since 1970.
std::int64_t timestamp();
/// In local time.
DateTime UnixTimeStampToDateTime(double unixTimeStamp);
/// The seconds, 0 to 59, that a clock started at `timestamp` would show now.
int getSecondsFrom(std::int64_t timestamp);
/// The minutes, 0 to 59, that a clock started at `timestamp` would show now.
int getMinutesFrom(std::int64_t timestamp);

/// From "#RRGGBB"; black for any other text.
Color hexToColor(std::string_view hex);
std::string colorToHex(Color color);

// Squash and stretch: one axis takes the new value, and the others make up for it.
Vec3 scaleModifiedWithX(float newScale, Vec3 scale);
Vec3 scaleModifiedWithY(float newScale, Vec3 scale);
Vec3 scaleModifiedWithZ(float newScale, Vec3 scale);
Vec2 scale2DModifiedWithX(float newScale, Vec2 scale);
Vec2 scale2DModifiedWithY(float newScale, Vec2 scale);

/// For diagnostics: "0x" and where the object lies in memory.
namespace MemoryAddress {
std::string Get(const void* object);
}

/// A screen that the layout is tried on.
struct PhoneResolution {
    std::string name;
    int width = 0, height = 0;
};

} // namespace ys::Utils
