#pragma once

#include "engine/input/screen.h"

#include <string_view>

namespace ys {

namespace AppConstants {
// The portrait layout's reference resolution, and the screen's size in relation to it.
inline constexpr float REF_WIDTH_RES = 1080;
inline constexpr float REF_HEIGHT_RES = 1920;
inline float RES_WIDTH_CHANGE_RATIO() {
    return Screen::size().x / REF_WIDTH_RES;
}
inline float RES_HEIGHT_CHANGE_RATIO() {
    return Screen::size().y / REF_HEIGHT_RES;
}

inline constexpr float DISTANCE_THRESHOLD = 0.0001f;

// Animator parameters.
inline constexpr std::string_view Offset = "offset";
inline constexpr std::string_view Speed = "speed";
} // namespace AppConstants

namespace VelnoConstants = AppConstants;

namespace LocalNotification::ID {
/// The notice of an attack on the player's settlement.
inline constexpr std::string_view RECIEVE_ATTACK = "9999999";
} // namespace LocalNotification::ID

} // namespace ys
