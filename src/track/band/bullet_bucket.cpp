/*
 * Turns delivered magazines into loose physical bullets and destroys those again on request. A
 * body with rolling bullets flies in and hands over its own; the others wait in a queue that a
 * routine empties one at a time, calling for the next itself when a turn ends. Both ways feed one
 * list, and removal takes from its end.
 */
#include "track/band/bullet_bucket.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/transform_tweens.h"
#include "track/magazines/magazine_object.h"
#include "track/magazines/magazine_parts.h"
#include "track/magazines/rolling_bullets_prop.h"

#include <ranges>

namespace ys {

REGISTER(BulletBucket);

void BulletBucket::fields(Fields& f) {
    f("_magezineTargetPoint", _magezineTargetPoint)("_bulletTemplate", _bulletTemplate)("_discharginingTime",
                                                                                        _discharginingTime);
}

void BulletBucket::addToBucket(Handle<IEvolvable> magazine) {
    SceneObject& body = magazine->transform();
    const auto rolling = body.getComponent<IRollingBulletsProp>();
    if (!rolling) {
        _magazineQueue.push_back(body.getComponent<MagazineObject>());
        startToDischarge();
        return;
    }
    tweenMove(body, _magezineTargetPoint->position(), _discharginingTime)
        .link(this)
        .onComplete([this, magazine, rolling] {
            for (const auto& bullet : rolling->DropBullets()) _createdBullet.push_back(bullet);
            magazine->transform().destroy();
        });
}

void BulletBucket::startToDischarge() {
    std::erase_if(_magazineQueue, [](const auto& magazine) { return !magazine; });
    // Called on arrival and at the end of a turn, so the flag keeps a second magazine from tipping
    // while one is at the target point.
    if (_magazineQueue.empty() || _hasMagazineOnBucket) return;
    _hasMagazineOnBucket = true;
    const auto magazine = _magazineQueue.front();
    _magazineQueue.pop_front();
    start(discharge(magazine));
}

Routine BulletBucket::discharge(Handle<MagazineObject> magazine) {
    const Quat tipped = lookRotation(-_magezineTargetPoint->forward(), _magezineTargetPoint->up());
    tweenMove(magazine->object(), _magezineTargetPoint->position(), _discharginingTime);
    // Move and turn last equally long, so waiting for the turn covers both.
    co_await tweenRotate(magazine->object(), tipped, _discharginingTime);

    // An upgrade replaces a magazine wherever it is.
    if (magazine) {
        createFallingBullets(*magazine);
        co_await shakePosition(magazine->object(), _discharginingTime, Vec3(0.5f));
    }
    // Cleared even when the magazine has vanished, or the queue would stay shut. The next one
    // starts while this one still slides away.
    _hasMagazineOnBucket = false;
    startToDischarge();
    if (!magazine) co_return;
    tweenMove(magazine->object(), magazine->object().position() - Axis::right * 10.f, _discharginingTime)
        .onComplete([magazine] { magazine->object().destroy(); });
}

void BulletBucket::createFallingBullets(const MagazineObject& magazine) {
    // With 3 bullets collected, points 2, 1 and 0 are used in that order, so the bullet of point 0
    // is last in the list and the first to be removed.
    for (const auto& hole :
         magazine.bulletPoints() | std::views::take(magazine.collectedCount()) | std::views::reverse) {
        const Vec3 axis = Random::insideUnitSphere();
        const auto bullet = instantiate(_bulletTemplate, hole->object().position(),
                                        euler(axis * Random::range(-90.f, 90.f)), &object());
        bullet->setVelocity(_magezineTargetPoint->forward() * 10.f);
        _createdBullet.emplace_back(bullet->object());
    }
}

void BulletBucket::removeBullets(int amountOfUnitBullet) {
    for (int i = 0; i < amountOfUnitBullet && !_createdBullet.empty(); ++i) {
        // An entry whose bullet is already gone still uses up one of the amount.
        if (const auto bullet = _createdBullet.back()) bullet->destroy();
        _createdBullet.pop_back();
    }
}

} // namespace ys
