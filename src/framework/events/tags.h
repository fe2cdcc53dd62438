#pragma once

#include <string_view>

namespace ys {

namespace Tags {
/// The runner itself: the collider of its right-hand weapon.
inline constexpr std::string_view Weapon = "Weapon";
inline constexpr std::string_view Bullet = "Bullet";
inline constexpr std::string_view GuardBullet = "GuardBullet";
// Auto-aim never targets these two.
inline constexpr std::string_view Money = "Money";
inline constexpr std::string_view Ignore = "Ignore";
inline constexpr std::string_view Indestructible = "Indestructible";
} // namespace Tags

/// The layers that code refers to. They are numbered in assets/settings/layers.json: see layerNamed() and
/// LayerMask::of().
namespace Layers {
inline constexpr int UI = 5;
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view SeperatingWall = "SeperatingWall";
inline constexpr std::string_view Character = "Character";
inline constexpr std::string_view Collectable = "Collectable";
inline constexpr std::string_view UICamera = "UICamera";
} // namespace Layers

} // namespace ys
