/*
 * Gives the usable part of the screen, either as the platform reports it or simulated from a table
 * of fractions chosen by Sim. GetAnchors divides that same area by the screen size.
 */
#include "framework/util/safe_area_utility.h"

#include "engine/input/screen.h"

namespace ys::SafeAreaUtility {

namespace {

/// Fractions of the screen, in portrait and in landscape, in the order of SimDevice.
constexpr Rect simulatedAreas[][2] = {
    {{0, 0, 1, 1}, {0, 0, 1, 1}},
    {{0, 0.04187192f, 1, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}},
    {{0, 0.03794643f, 1, 0.9129464f}, {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}},
    {{0, 0, 1, 0.94222975f}, {0, 0, 0.94222975f, 1}},
    {{0, 0, 1, 0.94222975f}, {0.05777027f, 0, 0.94222975f, 1}},
};

} // namespace

Rect GetSafeArea() {
    if (Sim == SimDevice::None) {
        const auto area = Screen::safeArea();
        return {area.x, area.y, area.width, area.height};
    }
    const Vec2 size = Screen::size();
    // A square screen takes the landscape entry. With iPhoneX on 1125 by 2436, the portrait entry
    // gives y 102 and height 2202. The table's first row only keeps the others in step with the
    // enum.
    const Rect& area = simulatedAreas[int(Sim)][size.x < size.y ? 0 : 1];
    return {area.x * size.x, area.y * size.y, area.width * size.x, area.height * size.y};
}

void GetAnchors(Vec2& anchorMin, Vec2& anchorMax) {
    const Rect area = GetSafeArea();
    anchorMin = area.min() / Screen::size();
    anchorMax = area.max() / Screen::size();
}

} // namespace ys::SafeAreaUtility
