#pragma once

#include <string>
#include <utility>

namespace ys::AppUtility {

/// The form of every amount on screen: "999", "1.2K", "$2.5M", "1B".
std::string AbbreviateNumber(float number, bool showCurrency = false, bool hasTwoDigit = false);

/// Not limited to the target range.
float Remap(float value, float fromLow, float fromHigh, float toLow, float toHigh);

/// What is left of `cost` after `currentAd` of `maxAd` videos, and what one video is worth.
std::pair<float, float> CalculateSocialItemCostByAd(int cost, float currentAd, float maxAd);

// The shape of the screen.
bool isIPad();
bool isIPhoneX();
bool isPhone5s();
/// Reference units for each unit of the screen.
float MOVEMENT_FACTOR();

} // namespace ys::AppUtility
