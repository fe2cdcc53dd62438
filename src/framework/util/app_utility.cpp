/*
 * Formats amounts for display, does small cost and range arithmetic, and sorts screens by their
 * shape. The screen tests and the movement factor read the current screen size at each call, so
 * their answers follow a resize.
 */
#include "framework/util/app_utility.h"

#include "engine/core/format.h"
#include "engine/input/screen.h"
#include "framework/util/constants.h"

#include <cmath>

namespace ys::AppUtility {

namespace {

// Largest first, because the first threshold that the number reaches is used.
constexpr std::pair<float, const char*> abbrevations[] = {{1e9f, "B"}, {1e6f, "M"}, {1e3f, "K"}};

std::string RoundTheNumber(float value, bool hasTwoDigit) {
    if (value == 0) return "0";
    // Whole values show no decimals: 2 gives "2", not "2.0".
    return std::fmod(value, 1.f) == 0 ? toText(value) : formatNumber(value, hasTwoDigit ? "N2" : "N1");
}

float aspect() {
    return Screen::size().x / Screen::size().y;
}

} // namespace

std::string AbbreviateNumber(float number, bool showCurrency, bool hasTwoDigit) {
    const std::string prefix = showCurrency ? "$" : "";
    for (const auto& [threshold, suffix] : abbrevations) {
        if (!(std::abs(number) >= threshold)) continue;
        // 1234567 becomes 1.23 here, then "1.2M", or "1.23M" with two digits.
        const auto rounded = float(std::nearbyint(double(number / threshold) * 100) / 100);
        return prefix + RoundTheNumber(rounded, hasTwoDigit) + suffix;
    }
    return prefix + RoundTheNumber(number, hasTwoDigit);
}

float Remap(float value, float fromLow, float fromHigh, float toLow, float toHigh) {
    // 5 from 0..10 to 100..200 gives 150. The source bounds must differ, as their difference is
    // the divisor.
    return (value - fromLow) / (fromHigh - fromLow) * (toHigh - toLow) + toLow;
}

std::pair<float, float> CalculateSocialItemCostByAd(int cost, float currentAd, float maxAd) {
    // A cost of 100 after 1 of 4 videos gives 75 left and 25 for each.
    return {maxAd == 0 ? float(cost) : (maxAd - currentAd) / maxAd * float(cost), float(cost) / maxAd};
}

bool isIPad() {
    // Width over height: 3:4 is 0.75 and passes, 9:16 is 0.5625 and passes neither this test nor
    // the next.
    return aspect() >= 0.7f;
}

bool isIPhoneX() {
    return aspect() < 0.5f;
}

bool isPhone5s() {
    return Screen::windowSize() == glm::ivec2(640, 1136);
}

float MOVEMENT_FACTOR() {
    return AppConstants::REF_WIDTH_RES / Screen::size().x;
}

} // namespace ys::AppUtility
