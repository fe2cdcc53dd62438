/*
 * Fills a column of holes with magazine bullets as hits come in, then launches one reward. Bullet
 * touches and outside shots both end in onGetHit(), which turns hits into whole bullets and hands
 * them one by one to placeTheMagazineBullet(). A full column, the touch of a weapon or a near
 * runner leads to shoot(), where _complete lets the launch happen once and closes the machine to
 * later hits. onStart() has to build _points first, since each placed bullet takes its hole from
 * there.
 */
#include "track/machines/shooter_controller.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "progress/definitions/weapon_so.h"
#include "run/bullets/bullet_factory.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"
#include "track/machines/reward_machines.h"

namespace ys {
namespace {

// A hit without a bullet, as from onShootItem(), takes its model from the bullet type of the
// player's current weapon.
Template<> magazineModelOf(Handle<Bullet> bullet) {
    if (!bullet) {
        const BulletType type = GameManager::playerController->currentWeaponSo()->bulletType;
        bullet = BulletFactory::instance().as<BulletFactory>()->bringTemplate(type)->getComponent<Bullet>();
    }
    return bullet->GetMagazineBulletTemplate();
}

} // namespace

REGISTER(ShooterController);

void ShooterController::fields(Fields& f) {
    f("_unitBulletCount", _unitBulletCount)("_runToDistance", _runToDistance)("_bulletType", _bulletType);
    f("_shooterData", _shooterData)("_spawnPoint", _spawnPoint)("_rewards", _rewards)("_flagColors", _flagColors);
    f("_floorNumber", _floorNumber)("_bulletHoleDistance", _bulletHoleDistance)("_shooterHeadPiece", _shooterHeadPiece);
    f("_bulletHole", _bulletHole)("_indicators", _indicators)("_indicatorTexts", _indicatorTexts);
}

void ShooterController::onStart() {
    getComponent<Animator>()->setEnabled(false);
    buildTheShooter();
}

// Integer division drops a part group: with 12 holes and 3 flags a group is 4, so 7 holes make 1.
int ShooterController::groupsIn(int holes) const {
    const int groupSize = _floorNumber / std::max(int(_indicators.size()), 1);
    return groupSize > 0 ? holes / groupSize : 0;
}

void ShooterController::buildTheShooter() {
    Vec3 place = _bulletHole->localPosition();
    for (int i = 0; i < std::max(_floorNumber, 1); ++i) {
        if (i > 0) place.y += _bulletHoleDistance;
        _points.push_back(i == 0 ? _bulletHole : instantiate(_bulletHole, _bulletHole->parent()));
        _points.back()->setLocalPosition(place);

        // Later holes of a group move its flag again, so it ends beside the group's top hole. With
        // 14 holes and 3 flags, holes 12 and 13, counted from 0, would give flag 3 and are held to
        // flag 2.
        const int flag = std::min(groupsIn(i), lastFlag());
        _indicators.at(flag)->setLocalPosition(place + Vec3(-0.5f, 0.2f, 0));
        _indicatorTexts.at(flag)->object().setPosition(_indicators[flag]->position() + Axis::up * 0.4f);
        _indicatorTexts[flag]->setText(toText(_rewards.at(flag)));
    }
    const Vec3 head = _shooterHeadPiece->localPosition();
    _shooterHeadPiece->setLocalPosition({head.x, place.y + 0.8f, head.z});
    // Out from under the head, this child is no longer scaled by the pulse in hitEffect().
    _shooterHeadPiece->child(0).setParent(_shooterHeadPiece->parent());
}

void ShooterController::onUpdate() {
    if (_complete || !GameManager::playerController) return;
    const Vec3 away = GameManager::playerController->object().position() - object().position();
    if (glm::dot(away, away) < _runToDistance) shoot();
}

void ShooterController::onTriggerEnter(Collider& other) {
    if (const auto bullet = bulletOf(other))
        onGetHit(bullet, bullet->onHit());
    else if (other.hasTag(Tags::Weapon))
        shoot();
}

void ShooterController::onGetHit(Handle<Bullet> bullet, float hitValue) {
    if (_complete) return;
    hitEffect();
    _totalHitCount += bullet ? 1 : hitValue;
    // The rest is carried over to the next hit: a value of 5 at 4 hits a hole places one bullet
    // and leaves 1.
    const int count = toInt(_totalHitCount / _unitBulletCount);
    _totalHitCount -= float(count) * _unitBulletCount;
    // A bullet may fill the last hole and set _complete; going on would index past _points.
    for (int i = 0; i < count && !_complete; ++i) placeTheMagazineBullet(magazineModelOf(bullet));
}

void ShooterController::hitEffect() {
    completeAndKillTweens(_shooterHeadPiece);
    tweenScale(*_shooterHeadPiece, 1.1f, 0.05f).from(Vec3(1)).loops(2, LoopType::Yoyo);
    AudioPlayer::PlaySFX(AudioFX::DoorHit);
}

void ShooterController::placeTheMagazineBullet(const Template<>& model) {
    const auto bullet = instantiate(model, _points.at(_createdBullets.size()));
    bullet->rotate({180, 0, 0});
    bullet->setLocalPosition({0, 0.17f, 0.27f});
    _createdBullets.push_back(bullet);

    // A flag goes up when its group is whole: with groups of 4, three bullets give -1, equal to
    // the starting _lastFlagIndex, and the fourth gives 0.
    const int flag = std::min(groupsIn(int(_createdBullets.size())) - 1, lastFlag());
    if (std::exchange(_lastFlagIndex, flag) != flag) raiseFlag(flag);
    if (_createdBullets.size() == _points.size()) shoot();
}

void ShooterController::raiseFlag(int flag) {
    tweenLocalRotate(*_indicators[flag], Vec3(0, 0, 90), 0.3f).ease(Ease::OutBack);
    Text& label = *_indicatorTexts[flag];
    tweenScale(label.object(), label.object().localScale() * 1.4f, 0.25f).loops(2, LoopType::Yoyo);
    label.setColor(_flagColors.at(flag));
}

void ShooterController::shoot() {
    if (std::exchange(_complete, true)) return;
    // back() is read only inside the loop, so setting off an empty column never asks for a last
    // bullet.
    for (const auto& bullet : _createdBullets)
        tweenMove(*bullet, _createdBullets.back()->position() + Axis::up * 0.5f, 0.5f);
    completeAndKillTweens(_shooterHeadPiece);
    getComponent<Animator>()->setEnabled(true);
    delayedCall(this, 0.2f, [this] { launchReward(); });
}

void ShooterController::launchReward() {
    SceneObject& reward = instantiate(_shooterData->getBullet(_bulletType), _spawnPoint->position())->object();
    reward.setLocalScale(reward.localScale() * 2.f);
    tweenJump(reward, object().position() + Axis::forward * 15.f, 5, 1, 0.5f);
    AudioPlayer::PlaySFX(AudioFX::JumpPad);
}

} // namespace ys
