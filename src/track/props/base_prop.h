#pragma once

#include "framework/events/behaviour.h"
#include "run/levels/level.h"
#include "track/mobility/mobility_data.h"
#include "track/props/hits.h"

namespace ys {

class TriggerCollider;

/// A prop that sorts its contacts into shots and the runner, may cost years, and may move. Its level steps it.
/// A subclass that overrides a hook calls this one's first.
class BaseProp : public Behaviour, public IGlobalUpdateable {
public:
    void fields(Fields& f) override;
    bool IsActive() const override { return alive() && object().activeSelf(); }
    void GlobalUpdate() override;
    bool AreThievesDead() const { return !_mobilityData.isCarried(); }
    void onTriggerEnter(Collider& other) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

    virtual void CustomTriggerOnTriggered(Collider& other) { OnTrigger(other); }
    /// Spends the bullet.
    virtual void OnBulletHit(Collider& collider, Bullet& bullet);
    /// At every contact with the runner while the year penalty is enabled, also those that no longer cost years.
    virtual void OnPlayerHit() {}
    void OnTrigger(Collider& other);

    bool _enableTriggerBullet = false;
    bool _enableYearPenalty = false;
    int _yearPenalty = 0;
    int _maxTriggerCount = 0;               // runner contacts that cost years
    Handle<TriggerCollider> _customTrigger; // replaces the prop's own collider
    bool _mobilityEnabled = false;
    MobilityData _mobilityData;

private:
    int _triggerCount = 0;
};

} // namespace ys
