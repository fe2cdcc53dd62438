#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ys {

/// The game's one door to the crash-reporting service. Until that is ready, calls only leave a line in the log.
class CrashReportProxy {
public:
    enum class CustomKey {
        OpenedPopup = 0,
        DismissedPopup = 1,
        RewardedAd_0_Loaded = 100,
        RewardedAd_1_Shown = 101,
        RewardedAd_2_ReceivedReward = 102,
        RewardedAd_4_ClosedEvent = 103,
        RewardedAd_3_Clicked = 104,
        RewardedAd_5_Failed = 105,
        RewardedAd_5_FailedToPlay = 106,
        RewardedAdFailed = 107,
        RewardedAdFailedToPlay = 108,
        MissingLevelObjectWarning = 109,
        InterAd_0_Loaded = 1000,
        InterAd_1_Shown = 1001,
        InterAd_2_Clicked = 1002,
        InterAd_3_Dismissed = 1003,
        InterAd_4_LoadFailed = 1004,
        InterAd_4_DisplayFailed = 1005,
        NavigationMenuSelect = 2000,
    };

    /// Reports a fault that the game survives.
    static void LogException(std::string_view message);
    /// Leaves a breadcrumb.
    static void Log(std::string_view message);
    /// Adds the level being played and the time since the start to the value.
    static void SetCustomKey(CustomKey key, std::string_view value);

    /// Set by the ad manager, whose layer starts the service; each launch starts without it.
    static bool isReady();
    static void setReady(bool ready);
    /// Set by the level manager: the name of the level being played, or none outside a run.
    static inline std::function<std::optional<std::string>()> currentLevelName;
};

/// The stopwatch of the running application, in game time.
class DebugTimer {
public:
    static void initialize();
    /// Such as "01:02:03:046"; whole days are not shown.
    static std::string elapsedTime();

private:
    static inline float _startTime = 0;
};

} // namespace ys
