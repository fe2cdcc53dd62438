#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace ys {

class BandDoorController;
class BulletBucket;

/// The arm of the bullet-door machine. It keeps the store of bullets, and for every whole unit of them carries one
/// door bullet to the belt.
class HandMachine : public Component {
public:
    void fields(Fields& f) override;

    void addBulletCount(float collectedCount) { _storageBulletCount += collectedCount; }
    /// One counted hit on a door.
    void addShootBulletCount() { _storageBulletCount += float(_amountOfUnitBullet) / bulletDoorShootFactor; }
    /// From now on every unit raises the extra door instead.
    void setAsExtraDoor() { _isActivatedExtraDoor = true; }
    void moveTheHandToDoor();

private:
    void onStart() override;
    void onDisable() override { _tweener.kill(); }
    void onUpdate() override;
    void takeDoorBullet();
    void deliver();

    Handle<BandDoorController> _bandDoorController;
    Handle<BulletBucket> _bulletBucket;
    Handle<SceneObject> _handMachineTargetPoint;
    Handle<SceneObject> _bulletSlotPoint;
    /// The machine's price, not a prop's: stored bullets to a door bullet below level 80.
    static constexpr int unitBullets = 5;
    int _amountOfUnitBullet = unitBullets; // scaled by the level when it starts
    float _timeMoveToDoor = 0.1f;          // seconds

    float bulletDoorShootFactor = 1; // counted hits to a door bullet
    float _storageBulletCount = 0;
    Handle<SceneObject> _createdBullet;
    Vec3 _initPosition;
    Tween _tweener;
    bool _isEmpty = true;
    bool _completed = false;
    bool _isActivatedExtraDoor = false;
    bool _isFirst = true;
};

} // namespace ys
