#pragma once

#include "framework/singletons/singleton.h"
#include "services/analytics/analytics_events.h"

namespace ys {

/// Turns what happens in the game into analytics events. The component, one in each game scene, listens to the bus; the
/// static calls send named events, and work without it.
class AnalyticsManager : public BaseSingleton<AnalyticsManager> {
public:
    using LevelCompleteEventData = ys::LevelCompleteEventData;
    using UpgradeEventData = ys::UpgradeEventData;

    /// The level being played, also after the finish line has advanced the counter.
    static int getLevel();

    /// With one text parameter, unless its key or value is empty.
    static void customEvent(std::string_view eventName, std::string_view eventKey = {},
                            std::string_view eventValue = {});
    static void emptyEventWithParams(std::string_view eventName, const AnalyticsParams& parList = {});
    /// Puts "year" first.
    static void eventWithParams(std::string_view eventName, const AnalyticsParams& parList = {});
    /// Puts the year and the settlement's state first.
    static void metaEventWithParams(std::string_view eventName, const AnalyticsParams& parList = {});
    static void eventAdIsNotReady(std::string_view type, std::string_view areaType);

private:
    void onEnable() override;
    void onDisable() override;

    void listenToLevels();
    void listenToPopups();
    void listenToAds();
    void listenToSettlement();
    void rewardedCompleted(const std::string& reason);
};

} // namespace ys
