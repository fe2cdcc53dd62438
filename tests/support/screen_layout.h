#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace ys {

class Text;

/// Something a player reads or taps, with its box in screen units from the bottom left.
struct ScreenBox {
    std::string name;
    Rect rect;
};

/// The texts and controls on screen whose path contains `path`, cut to what is in view.
std::vector<ScreenBox> boxesOnScreen(std::string_view path);
/// A text that stands in the world, as the main camera shows it.
ScreenBox boxOnScreen(const Text& worldText);
/// Something solid in the world, such as a door, by the box along the world's axes that holds it.
ScreenBox boxOnScreen(std::string name, const Bounds& world);
/// Every text that stands in the world in front of the main camera, on screen, such as the numbers of doors.
std::vector<ScreenBox> worldTextsOnScreen();
/// One line for each pair, one from each side, whose boxes meet; empty when none do.
std::vector<std::string> overlapsBetween(const std::vector<ScreenBox>& some, const std::vector<ScreenBox>& others);

} // namespace ys
