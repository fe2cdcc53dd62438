/*
 * Turns a running store of bullets into trips of the hand. Each update checks whether the store
 * holds a whole unit; if so, the unit buys either a door bullet, which is created, carried to the
 * target point and offered to the door controller, or a raise of the extra door. The hand goes
 * back only if the controller wants more, and the next trip waits for that return.
 */
#include "track/band/hand_machine.h"

#include "engine/content/fields.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/math_so.h"
#include "track/band/band_door_controller.h"
#include "track/band/bullet_bucket.h"
#include "track/props/object_creator.h"

namespace ys {

REGISTER(HandMachine);

void HandMachine::fields(Fields& f) {
    f("_bandDoorController", _bandDoorController)("_bulletBucket", _bulletBucket);
    f("_handMachineTargetPoint", _handMachineTargetPoint)("_bulletSlotPoint", _bulletSlotPoint);
    f("_timeMoveToDoor", _timeMoveToDoor);
}

void HandMachine::onStart() {
    constexpr float tutorialShootFactor = 0.2f;
    const float difficulty =
        MathSO::difficultyCoefficient(RemoteService::getFloat(RemoteKeys::door_health_factor_float, 0.5f));
    const int hits = RemoteService::getInt(RemoteKeys::bullet_door_shoot_factor_integer, 20);
    // Hits that pay for one unit. With a unit of 5, a factor of 20 makes each hit add 0.25, while
    // the 0.2 of level 0 makes it add 25, enough for five door bullets.
    bulletDoorShootFactor = InventoryManager::level() == 0 ? tutorialShootFactor : roundEven(difficulty * float(hits));
    _amountOfUnitBullet = roundToInt(difficulty * float(unitBullets));
    _initPosition = object().position();
}

void HandMachine::onUpdate() {
    // The shares that hits add up must not miss a whole unit by a rounding error.
    constexpr float tolerance = 1e-4f;
    if (_storageBulletCount + tolerance < float(_amountOfUnitBullet)) return;
    if (_isEmpty && !_completed)
        takeDoorBullet();
    else if (_isActivatedExtraDoor)
        _bandDoorController->addBulletForVariation2();
    else
        return;
    // Reached only when a unit was spent; the return above leaves the store untouched, so bullets
    // that come in during a trip count later.
    _storageBulletCount -= float(_amountOfUnitBullet);
}

void HandMachine::takeDoorBullet() {
    _isEmpty = false;
    _createdBullet =
        ObjectCreator::create_bulletDoorBullet(_bandDoorController->currentBulletTour(), *_bulletSlotPoint);
    _createdBullet->setParent(&object());
    moveTheHandToDoor();
    // The first child links a bullet to the one before it.
    if (std::exchange(_isFirst, false)) _createdBullet->child(0).destroy();
}

void HandMachine::moveTheHandToDoor() {
    AudioPlayer::Play3DSFX(AudioFX::HandMachine, object().position());
    _tweener = tweenMove(object(), _handMachineTargetPoint->position(), _timeMoveToDoor)
                   .delay(0.05f)
                   .ease(Ease::Linear)
                   .onComplete([this] { deliver(); });
}

void HandMachine::deliver() {
    if (!_bulletBucket) return;
    // The loose bullets vanish on arrival, though the store was charged when the trip began.
    _bulletBucket->removeBullets(_amountOfUnitBullet);
    if (!_bandDoorController || !_createdBullet) return;
    _completed = _bandDoorController->addBullet(*_createdBullet);
    // _isEmpty stays false here, so the hand rests at the target point and takes no further door
    // bullet.
    if (_completed) return;
    _tweener =
        tweenMove(object(), _initPosition, _timeMoveToDoor).ease(Ease::Linear).onComplete([this] { _isEmpty = true; });
}

} // namespace ys
