#pragma once

#include <string_view>

namespace ys {

/// Where the game asks for an interstitial; it selects the remote switch.
enum class InterstitialAdsType { None = -1, ClaimMoney, HitWall, FinishLine, SkipIt };

// How a request is classed for the publisher.
enum class InterstitialAdSource { InLevel, LevelComplete, LevelFail, Restart, InMeta, InSideLoop, Other };
enum class RewardedAdCategory { Upgrade, Cosmetic, Booster, Income, Gatcha, Level, Other };
enum class RewardedAdSource { NormalLevel, Shop, SpecialLevel, Meta, IapStore, LiveEvent, Other };

enum class PXRewardedAdResult { Failed, Skipped, Finished };

/// The names of the formats in the publisher's reports.
namespace PXAdFormat {
inline constexpr std::string_view Interstitial = "Fullscreen";
inline constexpr std::string_view RewardedAd = "Rewarded Video";
inline constexpr std::string_view Banner = "Banner";
} // namespace PXAdFormat

} // namespace ys
