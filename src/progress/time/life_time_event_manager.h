#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

class DataSO;
class LifeTimeEventSO;
class MetaSO;

/// Counts play time and watched ads, reports their milestones, and notes when the player leaves: the time, for the
/// attacks while away, and a notification that names the first attacker.
class LifeTimeEventManager : public SingletonDontDestroy<LifeTimeEventManager> {
public:
    void fields(Fields& f) override;

    /// Game time since the launch.
    static float CurrentLifeTimeSecond() { return _elapsedTotalTime; }
    /// The first launch was less than a day ago.
    bool isDayZeroUser() const;
    void dayZeroLevelEvent(std::string_view token) const;

private:
    struct MilestoneTable;

    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onStart() override;
    void onUpdate() override;
    void onFocus(bool focused) override;
    void onQuit() override;

    void rewardedCompleted();
    void interstitialCompleted();
    void report(const MilestoneTable& table, int count) const;
    void stampLastPlay();
    void scheduleAttackNotification() const;

    Handle<LifeTimeEventSO> _lifeTimeEventSO;
    Handle<MetaSO> _metaSo;
    Handle<DataSO> _dataSO;
    float _elapsedTime = 0; // seconds of the minute not yet counted
    static inline float _elapsedTotalTime = 0;
};

} // namespace ys
