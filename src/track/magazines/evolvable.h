#pragma once

#include "framework/events/behaviour.h"
#include "track/mobility/mobility_data.h"
#include "track/props/hits.h"
#include "track/protectors/protector_data.h"

namespace ys {

using MagazineProtection = ProtectorData<MagazineProtectorType>;

/// A track object whose whole state is one number that the player's bullets change.
class IEvolvable {
public:
    virtual ~IEvolvable() = default;
    virtual SceneObject& transform() const = 0;
    virtual int collectedCount() const = 0;
    /// Its holder calls one of these, once, right after making it.
    virtual void bindData(const MobilityData& mobilityData, int startValue,
                          const MagazineProtection& protectorData) = 0;
    virtual void bindData(const MobilityData& mobilityData, float startFillRate,
                          const MagazineProtection& protectorData) = 0;
    /// One hit; area damage has no bullet.
    virtual void onGetValue(Handle<Bullet> bullet, int hitValue) = 0;
};

/// What magazines, guards and turrets share: the value, and the answer to bullets and to the runner.
class BaseEvolvableObject : public Behaviour, public IEvolvable, public IShootableItem {
public:
    SceneObject& transform() const override { return object(); }
    int collectedCount() const override { return currentValue; }
    void bindData(const MobilityData& mobility, int startValue, const MagazineProtection& protectorData) override;
    void bindData(const MobilityData& mobility, float startFillRate, const MagazineProtection& protectorData) override;
    /// Adds to the value, up to the capacity.
    void onGetValue(Handle<Bullet> bullet, int hitValue) override;
    void onShootItem(float value, AttackType attackType) override;

    virtual bool isActive() const = 0;
    virtual bool isFullCapacity() const = 0;
    virtual int capacity() const = 0;
    virtual bool hasHitPenalty() const = 0;

protected:
    /// The value and the movement record have been bound.
    virtual void onInit() = 0;
    /// Shows the value.
    virtual void updateTheValue(int value) = 0;
    virtual void updateProtectorData(const MagazineProtection&) {}
    /// A bullet is about to be spent on it, and still knows its weapon.
    virtual void onBulletArriving(const Bullet&) {}
    void onTriggerEnter(Collider& other) override;

    int currentValue = 0;
    /// Its own copy of the holder's record, since it may outlive the holder.
    MobilityData mobilityData;
    bool isPenaltyActive = true; // runner contacts still cost years
};

} // namespace ys
