/*
 * Runs the bullet-door machine: magazines go into the bucket and their count, after a delay, to
 * the hand, while created bullets come in through addBullet and queue on the belt. Each bullet
 * updates which doors are full; addBullet returns true once the machine has all it can take. In
 * Variation1 the row is filled over several tours with new values, in Variation2 a full row gives
 * way to one extra door. When the weapon passes, complete() freezes all this and sends the passed
 * door's bullets to the weapon. The order of _createdBulletList, oldest first, decides both belt
 * places and whose bullets they are.
 */
#include "track/band/band_door_controller.h"

#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "progress/definitions/remote_config_so.h"
#include "progress/inventory/inventory_manager.h"
#include "track/band/band_door.h"
#include "track/band/bullet_bucket.h"
#include "track/band/door_values.h"
#include "track/band/hand_machine.h"
#include "track/magazines/evolvable.h"

namespace ys {

namespace {

constexpr int valuesPerTour = 3;
constexpr int bulletsPerDoorIndex = 5;
constexpr int singleDoorValue = 10;
// Not an index into _bandDoors. complete() tests _extraDoorIsActive before it looks a door up, so
// this number never reaches at().
constexpr int extraDoorIndex = 99;

void shrink(SceneObject& bullet) {
    tweenScale(bullet, bullet.localScale() * 0.2f, 0.5f).ease(Ease::InBack);
}

Tween flyInto(Handle<SceneObject> bullet, SceneObject& weapon, float seconds) {
    // As a child of the weapon, the bullet flies to the local origin and so follows the weapon as
    // it moves.
    bullet->setParent(&weapon);
    return tweenLocalMove(*bullet, {}, seconds).onComplete([bullet] { bullet->destroy(); });
}

/// The bullet swings out, away from the weapon, before it flies in.
void swingInto(Handle<SceneObject> bullet, Handle<SceneObject> weapon) {
    const Vec3 position = bullet->position();
    // The target lies as far beyond the bullet as the weapon is before it: with the bullet at x =
    // 2 and the weapon at 0, it swings to 4. The weapon may be gone by the end of the swing, hence
    // the test there.
    tweenMove(*bullet, position + (position - weapon->position()), 0.2f).onComplete([bullet, weapon] {
        if (weapon)
            flyInto(bullet, *weapon, 0.2f);
        else
            bullet->destroy();
    });
}

} // namespace

REGISTER(BandDoorController);

void BandDoorItem::fields(Fields& f) {
    f("bandDoor", bandDoor)("additionalYear", additionalYear)("bulletCapacity", bulletCapacity);
}

void BandDoorController::fields(Fields& f) {
    f("_remoteConfig", _remoteConfig)("_handMachine", _handMachine)("_bulletBucket", _bulletBucket)("_firstPoint",
                                                                                                    _firstPoint);
    f("_bulletFlowSpeed", _bulletFlowSpeed)("_offsetBetween2Bullet", _offsetBetween2Bullet);
    f("_delayToStartCreateBulletToDoor", _delayToStartCreateBulletToDoor)("_activeBulletContinuity",
                                                                          _activeBulletContinuity);
    f("_bandDoors", _bandDoors)("_extraBandDoor", _extraBandDoor);
    f("_bulletCapacityTemp", _bulletCapacityTemp)("_maxBulletsTourCount", _maxBulletsTourCount);
}

void BandDoorController::onDisable() {
    removeAllListeners();
    _onHitTweener.kill();
}

BulletDoorType BandDoorController::variation() const {
    // The remote variation counts only where the level turns bullet continuity on.
    return _activeBulletContinuity ? _remoteConfig->bullet_door_variation_integer() : BulletDoorType::Default;
}

void BandDoorController::addMagazine(Handle<IEvolvable> magazine) {
    // Counted now: the bucket may have destroyed the magazine by the time the hand hears of it.
    const float count = float(magazine->collectedCount());
    _bulletBucket->addToBucket(magazine);
    delayedCall(_handMachine, _delayToStartCreateBulletToDoor,
                [hand = _handMachine, count] { hand->addBulletCount(count); });
}

void BandDoorController::onGetHit() {
    // Hits that come while the 0.01 s call is pending count as one, such as a bullet that touches
    // two doors.
    if (_onHitTweener) return;
    _onHitTweener = delayedCall(_handMachine, 0.01f, [hand = _handMachine] { hand->addShootBulletCount(); });
}

void BandDoorController::updateValues() {
    if (_progressCompleted) return;
    const int level = InventoryManager::bulletDoorLevel();
    const int doorCount = int(_bandDoors.size());
    // Once the last tour is full, its values stay.
    const int first = valuesPerTour * std::min(_currentBulletsTourCount, _maxBulletsTourCount - 1);
    // In tour 1 with three doors, first is 3: six values are asked for and the doors get those at
    // 3, 4 and 5. Asking for first + doorCount keeps the index in range.
    std::vector<int> row = bulletDoorValues(level, first + doorCount);
    if (doorCount == 1) row[0] = singleDoorValue;
    for (int i = 0; i < doorCount; ++i) {
        _bandDoors[i].additionalYear = row[first + i];
        _bandDoors[i].bandDoor->bindData(i, *this, row[first + i], level);
    }
}

bool BandDoorController::addBullet(SceneObject& createdBullet) {
    createdBullet.setParent(&object());
    _createdBulletList.emplace_back(createdBullet);
    ++_totalAddedBullet;
    if (variation() == BulletDoorType::Variation1) return advanceTour();

    updateBandDoorStatus();
    const bool isRowFull = _totalAddedBullet >= _bulletCapacityTemp;
    if (isRowFull && variation() == BulletDoorType::Variation2) openExtraDoor();
    return isRowFull;
}

bool BandDoorController::advanceTour() {
    // Whole division: with a capacity of 15, the 14th bullet leaves the count at 0 and the 15th
    // makes it 1.
    const int lastTour = std::exchange(_currentBulletsTourCount, _totalAddedBullet / _bulletCapacityTemp);
    if (int(_createdBulletList.size()) > _bulletCapacityTemp) {
        _createdBulletList[1]->child(0).destroy(); // its link to the one that leaves
        delayedCall(this, 0.1f, [this] { sendOldestBulletAway(); });
    }
    // New values wait for the bullet after the one that filled the tour. With a capacity of 15,
    // bullet 15 sets the flag and bullet 16 changes the values, so the full row is first seen with
    // its own.
    if (std::exchange(_isJustTourCounted, false)) updateValues();
    if (_currentBulletsTourCount > lastTour) {
        _isJustTourCounted = true;
        // Kept before the values change: doors stay full into the next tour, and those not yet
        // reached again are worth this much.
        _lastCompleteMaxValue = _bandDoors.back().additionalYear;
    }
    updateBandDoorStatus();
    return _currentBulletsTourCount >= _maxBulletsTourCount;
}

void BandDoorController::sendOldestBulletAway() {
    const auto bullet = _createdBulletList.front();
    // Taken off the list before its flight, or onUpdate would keep pulling it back to its place on
    // the belt.
    _createdBulletList.erase(_createdBulletList.begin());
    if (!bullet) return;
    const Vec3 position = bullet->position();
    tweenPath(*bullet, {position + Axis::right, position - Axis::right + Axis::forward}, 0.6f).onComplete([bullet] {
        bullet->destroy();
    });
}

void BandDoorController::openExtraDoor() {
    _lastCompleteMaxValue = _bandDoors.back().additionalYear;
    BandDoor& extra = *_extraBandDoor.bandDoor;
    extra.object().setActive(true);
    // The extra door starts at the value of the row's last door and is full from the start;
    // addBulletForVariation2() then raises it by one per call.
    extra.bindData(extraDoorIndex, *this, _lastCompleteMaxValue, InventoryManager::bulletDoorLevel());
    extra.setAsFull();
    for (const BandDoorItem& item : _bandDoors) item.bandDoor->hide();
    _extraDoorIsActive = true;
    _handMachine->setAsExtraDoor();
}

void BandDoorController::addBulletForVariation2() {
    if (variation() == BulletDoorType::Variation2 && _extraDoorIsActive && !_progressCompleted)
        _extraBandDoor.bandDoor->updateYearValue(++_lastCompleteMaxValue, true);
}

void BandDoorController::updateBandDoorStatus() {
    int bullets = _totalAddedBullet;
    if (variation() == BulletDoorType::Variation1) {
        // Counts within the current tour: at a capacity of 15, bullet 16 is the first again.
        // Bullet 30 would give 0, which stands for a full row and becomes 15.
        bullets %= _bulletCapacityTemp;
        if (bullets == 0) bullets = _bulletCapacityTemp;
    }
    for (const BandDoorItem& item : _bandDoors) {
        // Bullets fill the doors in order. With three doors of 5 and 12 bullets, the first leaves
        // 7, the second leaves 2, and the third is not reached.
        const bool isReached = bullets >= item.bulletCapacity;
        if (isReached) {
            item.bandDoor->setAsFull();
            bullets -= item.bulletCapacity;
        }
        // Sets only what the door would grant; the shown text keeps the value it is to be filled
        // for.
        item.bandDoor->updateYearValue(isReached ? item.additionalYear : _lastCompleteMaxValue, false);
    }
}

void BandDoorController::onUpdate() {
    if (_progressCompleted) return;
    float place = float(_createdBulletList.size());
    for (const auto& bullet : _createdBulletList) {
        // The newest bullet sits at the first point and older ones farther right: with three
        // bullets, the oldest stands 2 offsets away, the next 1, the newest 0.
        const Vec3 target = _firstPoint->position() + Axis::right * --place * _offsetBetween2Bullet;
        bullet->setPosition(lerp(bullet->position(), target, Time::delta() * _bulletFlowSpeed));
    }
}

void BandDoorController::complete(int doorIndex, SceneObject& weaponTransform) {
    // Set first, because onUpdate must stop placing the bullets before the tweens below take them
    // over.
    _progressCompleted = true;
    _handMachine->setEnabled(false);
    for (const BandDoorItem& item : _bandDoors) item.bandDoor->complete();
    if (_extraDoorIsActive) _extraBandDoor.bandDoor->complete();

    const BandDoorItem& passed = _extraDoorIsActive ? _extraBandDoor : _bandDoors.at(doorIndex);
    const int beltCount = int(_createdBulletList.size());
    // Door 0 owns the newest bullets and each further door those 5 places older. The extra door
    // takes from the oldest end instead.
    const int end = _extraDoorIsActive ? passed.bulletCapacity : beltCount - bulletsPerDoorIndex * doorIndex;
    // With 15 bullets and a capacity of 5, door 1 has end 10 and takes 9 down to 5. With 8
    // bullets, end is 3 and the lower bound of 0 limits it to 2 down to 0; with 3 bullets, end is
    // -2 and nothing is taken.
    for (int i = std::min(end, beltCount) - 1; i >= std::max(0, end - passed.bulletCapacity); --i) {
        const auto bullet = _createdBulletList[i];
        if (_extraDoorIsActive) {
            flyInto(bullet, weaponTransform, 0.5f).ease(Ease::InBack);
            shrink(*bullet);
        } else if (passed.bandDoor->isFull()) {
            shrink(*bullet);
            swingInto(bullet, weaponTransform);
        } else {
            // The door was never filled, so its bullets fall away below the belt and do not reach
            // the weapon.
            tweenMoveY(*bullet, bullet->position().y - 10, 2);
        }
    }
}

} // namespace ys
