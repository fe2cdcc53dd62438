#pragma once

#include "engine/core/math.h"

#include <optional>

namespace ys {

// What the bot makes of the interface. Points are a script's, from the top left.

struct TouchChoice {
    Vec2 point;
    int taps = 1;
    /// A press held this long in place of the taps, for a control that works while it is held down.
    int holdFrames = 0;
};

/// The touch that gets past an ad, a popup, a tutorial or a hint; none when nothing is in the way, or it offers no
/// exit yet.
std::optional<TouchChoice> chooseTouch(bool spendsMoney);
/// The ultimate's button, when a tap on it would fire that.
std::optional<Vec2> readyUltimate();
/// The cheapest upgrade tile that can be paid with money.
std::optional<Vec2> cheapestUpgrade();
/// The footer's home tab, when another page or scene is open.
std::optional<Vec2> wayHome();
/// Whether the interface would take a touch there.
bool isCovered(Vec2 point);

} // namespace ys
