#pragma once

#include "engine/tween/tween.h"
#include "framework/events/behaviour.h"

namespace ys {

class BandDoor;
class BulletBucket;
class HandMachine;
class RemoteConfigSO;
enum class BulletDoorType;

struct BandDoorItem {
    void fields(Fields& f);

    Handle<BandDoor> bandDoor;
    int additionalYear = 0; // in the current tour
    int bulletCapacity = 0; // door bullets that fill it
};

/// A row of year doors, and the belt of door bullets that fills them from the left. A remote variation decides what
/// follows a full row: nothing, further tours with higher values, or one extra door whose value keeps growing.
class BandDoorController : public Behaviour {
public:
    void fields(Fields& f) override;

    void addMagazine(Handle<IEvolvable> magazine);
    /// Puts a door bullet on the belt. True when the machine needs no more.
    bool addBullet(SceneObject& createdBullet);
    void addBulletForVariation2();
    /// A bullet has hit one of the doors.
    void onGetHit();
    /// The runner has passed this door, which ends the machine's work.
    void complete(int doorIndex, SceneObject& weaponTransform);
    void updateValues();
    void updateBandDoorStatus();
    int currentBulletTour() const { return _currentBulletsTourCount; }

private:
    void onEnable() override {
        addListener(Events::BULLET_DOOR_VALUE_LEVEL_UPGRADED, &BandDoorController::updateValues);
    }
    void onDisable() override;
    void onStart() override { updateValues(); }
    void onUpdate() override;

    BulletDoorType variation() const;
    bool advanceTour();
    void sendOldestBulletAway();
    void openExtraDoor();

    Handle<RemoteConfigSO> _remoteConfig;
    Handle<HandMachine> _handMachine;
    Handle<BulletBucket> _bulletBucket;
    Handle<SceneObject> _firstPoint; // the head of the belt
    float _bulletFlowSpeed = 0;
    float _offsetBetween2Bullet = 0;
    float _delayToStartCreateBulletToDoor = 0; // seconds
    bool _activeBulletContinuity = true;
    std::vector<BandDoorItem> _bandDoors; // in filling order
    BandDoorItem _extraBandDoor;
    int _bulletCapacityTemp = 15; // door bullets that fill the row once
    int _maxBulletsTourCount = 3;

    std::vector<Handle<SceneObject>> _createdBulletList; // the belt, oldest first
    Tween _onHitTweener;                                 // while it runs, further hits count nothing
    int _totalAddedBullet = 0;
    int _currentBulletsTourCount = 0;
    int _lastCompleteMaxValue = 0;
    bool _progressCompleted = false;
    bool _isJustTourCounted = false;
    bool _extraDoorIsActive = false;
};

} // namespace ys
