#pragma once

namespace ys {

/// The tabs of the footer. The numbers are saved.
enum class NavigationMenuType { Other, Home, Backpack, Shop, Leaderboard, Meta };

} // namespace ys
