/*
 * Names the kinds of upgrade and the ways of paying.
 */
#pragma once

namespace ys {

enum class UpgradeType { None, FireRate, InitYear, Range, Income, Power };

enum class PaymentType { Money, RewardedAd, SkipIt };

} // namespace ys
