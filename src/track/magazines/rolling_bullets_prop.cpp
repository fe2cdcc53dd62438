/*
 * Rolls a flat strip of bullets into a spiral as hits come in. Every few hits setCollectedCount
 * winds up more of it, giving each bullet a new target and shrinking the collider, and onUpdate
 * eases the bullets towards those targets. When it is fully wound, touched or passed, goToTheBand
 * sheds the flat rest and turns the roll for the band. The first _collectedCount entries of
 * _bullets are the wound ones, a split that both goToTheBand and DropBullets depend on.
 */
#include "track/magazines/rolling_bullets_prop.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "run/bullets/bullet.h"
#include "run/flow/game_manager.h"
#include "track/magazines/spiral_rolling.h"

#include <ranges>

namespace ys {

REGISTER(RollingBulletsProp);

void RollingBulletsProp::fields(Fields& f) {
    f("_spiralRolling", _spiralRolling)("_bullletsParent", _bullletsParent)("_numberText", _numberText);
}

void RollingBulletsProp::onAwake() {
    _collider = getComponent<BoxCollider>();
    // Each bullet's own place serves as its target until onStart sets the first count.
    for (const auto& bullet : _bullletsParent->children()) _bullets.push_back({bullet, bullet->localPosition()});
}

void RollingBulletsProp::onStart() {
    if (const auto runner = GameManager::moveController) _weapon = runner->object();
    _isActive = true;
    _initPositionZ = object().position().z;
    _maxStep = RemoteService::getInt(RemoteKeys::rolling_bullet_factor_integer, 4);
    setCollectedCount(0);
}

void RollingBulletsProp::onUpdate() {
    if (!_isActive) return;
    _spiralDistance = _spiralRolling->GetSpiralDistance(woundShare());
    // The runner is measured against the edge of the roll, which moves forward as the strip winds
    // up, not against the prop's origin.
    if (_weapon && _weapon->position().z > _initPositionZ + _spiralDistance)
        goToTheBand();
    else
        moveBullets(Time::delta() * 16);
}

// Here share is the part of the remaining gap to cover: at 60 frames a second onUpdate passes
// about 0.27, so bullets slow down as they arrive, while 1 puts them on target at once.
void RollingBulletsProp::moveBullets(float share) {
    for (const auto& [bullet, target] : _bullets) {
        // Those that have arrived are left alone: a collider costs nothing while it stands still.
        const Vec3 position = bullet->localPosition();
        if (glm::distance(position, target) > 0.001f) bullet->setLocalPosition(lerp(position, target, share));
    }
}

void RollingBulletsProp::onTriggerEnter(Collider& other) {
    if (!_isActive) return;
    if (const auto bullet = bulletOf(other)) {
        if (bullet->assignedWeaponSO()) bullet->addToAgainstEnemy();
        bullet->onHit();
        onGetValue(bullet, 1);
    } else if (other.hasTag(Tags::Weapon)) {
        goToTheBand();
    }
}

Routine RollingBulletsProp::takeHits(int count) {
    // Hits are fed in one by one, and those left over are dropped once the prop has gone to the
    // band.
    for (int i = 0; i < count && _isActive; ++i) {
        onGetValue(nullptr, 1);
        co_await seconds(0.05f);
    }
}

void RollingBulletsProp::onGetValue(Handle<Bullet>, int hitValue) {
    // With a _maxStep of 4, three hits only advance the counter and the fourth adds its value.
    if (!_isActive || ++_addStep < _maxStep) return;
    _addStep = 0;
    // The cap keeps the count a valid split of _bullets.
    setCollectedCount(std::min(_collectedCount + hitValue, int(_bullets.size())));
    if (hitValue > 1) moveBullets(1);
    AudioPlayer::PlaySFX(AudioFX::MagazineSpin);
    if (IsFullCapacity()) goToTheBand();
}

void RollingBulletsProp::setCollectedCount(int count) {
    _collectedCount = count;
    const std::vector<Vec3> points = _spiralRolling->GetSpiralPoints(woundShare());
    // Bullets sit at equal fractions of the curve: of 20, the sixth is at 0.25 and the last at
    // 0.95.
    for (std::size_t i = 0; i < _bullets.size(); ++i)
        _bullets[i].targetPosition = SpiralRolling::CalculatePoint(points, float(i) / float(_bullets.size()));

    // Only the flat part stops bullets.
    const float length = _spiralRolling->Distance();
    // The box runs from the roll's edge to the end of the strip. With a length of 10 and an edge
    // at 4, its centre is 7 and its size 6.
    _collider->setBox({Vec2(_collider->center()), (length + _spiralDistance) / 2},
                      {Vec2(_collider->size()), length - _spiralDistance});

    SceneObject& labelHolder = *_numberText->object().parent();
    labelHolder.setLocalPosition({Vec2(labelHolder.localPosition()), _spiralDistance});
    labelHolder.setEulerAngles({0, 0, 180});
    _numberText->setText(toText(count));
}

void RollingBulletsProp::goToTheBand() {
    // With nothing wound there is nothing to deliver, so the prop stays active where it lies.
    if (_collectedCount == 0) return;
    _collider->setEnabled(false);
    _isActive = false;
    for (const ChildData& flat : _bullets | std::views::drop(_collectedCount)) {
        // Moved out of the prop so that the flat bullets don't swing round with the roll.
        flat.object->setParent(object().parent());
        discardDebris(*flat.object, 5);
    }

    constexpr float turnSeconds = 0.3f;
    // Pulls the roll back by the distance it has travelled, so that it turns about the prop's
    // origin.
    const Vec3 centered = _bullletsParent->localPosition() - Axis::forward * _spiralDistance;
    tweenLocalMove(*_bullletsParent, centered, turnSeconds).ease(Ease::Linear);
    tweenLocalRotate(*_bullletsParent, Quat(), turnSeconds).ease(Ease::Linear);
    tweenRotate(object(), Vec3(0, -90, 0), turnSeconds).ease(Ease::Linear);
    _numberText->object().parent()->setActive(false);
    dispatchEvent(Events::ON_MAGAZINE_TO_BAND, getComponent<IEvolvable>());
}

// Frees only the wound bullets, since goToTheBand has already discarded the others.
std::vector<Handle<SceneObject>> RollingBulletsProp::DropBullets() {
    std::vector<Handle<SceneObject>> dropped;
    for (const ChildData& wound : _bullets | std::views::take(_collectedCount)) {
        dropped.emplace_back(wound.object)->setParent(object().parent());
        const auto body = wound.object->getComponent<RigidBody>();
        // Physics must take over the body before the push and spin, which a kinematic one would
        // not answer.
        body->setKinematic(false);
        body->addForce(Axis::up * -Random::value() * 8.f, ForceMode::VelocityChange);
        body->addTorque(Vec3{Random::value(), Random::value(), Random::value()} * 360.f, ForceMode::VelocityChange);
    }
    return dropped;
}

} // namespace ys
