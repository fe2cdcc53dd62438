#pragma once

#include "progress/records/upgrade_type.h"

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ys {

/// One parameter of an event. An int stays an int, a float or double is a double, and all else travels as text.
struct AnalyticsValue {
    AnalyticsValue(int number) : value(number) {}
    AnalyticsValue(double number) : value(number) {}
    AnalyticsValue(bool flag) : value(flag ? "True" : "False") {}
    template <std::integral T>
    AnalyticsValue(T number) : value(std::to_string(number)) {}
    AnalyticsValue(const char* text) : value(text) {}
    AnalyticsValue(std::string_view text) : value(std::string(text)) {}
    AnalyticsValue(std::string text) : value(std::move(text)) {}

    std::variant<std::string, int, double> value;
};

/// `{{"pet", name}, {"level", 3}}`. An event keeps the first four values of each kind.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

struct LevelCompleteEventData {
    float time = 0; // seconds of the end game
    float score = 0;
};

struct UpgradeEventData {
    int upgradeLevel = 0;
    UpgradeType upgradeType = UpgradeType::None;
    PaymentType paymentType = PaymentType::Money;
};

} // namespace ys
