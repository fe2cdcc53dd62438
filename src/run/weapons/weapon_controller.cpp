/*
 * Runs a weapon through a level: fixed steps gather time and release shots, frame updates turn the
 * player while auto aim is on, and game-state changes decide whether the weapon falls over.
 * onStart takes the muzzle out of the weapon, and from then on updateLocalPosition and onDestroy
 * must look after it separately. The hand has to be chosen before onStart, because the glove is
 * fitted there. A weapon that has a definition also needs its player bound before it fires, since
 * fire power is read through the player.
 */
#include "run/weapons/weapon_controller.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/basic_audio_so.h"
#include "framework/haptics/haptic_manager.h"
#include "progress/definitions/weapon_so.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/instant_data.h"
#include "run/bullets/bullet_factory.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_manager.h"
#include "run/objectives/objective_check_point_center.h"
#include "run/player/player_controller.h"
#include "run/weapons/glove_controller.h"
#include "track/props/object_creator.h"

namespace ys {
namespace {

/// Below this interval, in seconds, shots leave from two barrels in turn.
constexpr float twinBarrelInterval = 0.099f;
// Measured from the middle to either side, so the two barrels stand 0.4 apart.
constexpr float barrelOffset = 0.2f;

} // namespace

REGISTER(WeaponController);
REGISTER(MachineWeaponController);

void WeaponController::fields(Fields& f) {
    f("_spawnPoint", _spawnPoint)("_isEndGameWeapon", _isEndGameWeapon)("_hapticInterval", _hapticInterval);
    f("_localSpawnPointOffset", _localSpawnPointOffset)("_localChildsOffset", _localChildsOffset);
    f("_recoilTime", _recoilTime)("_recoilAngle", _recoilAngle)("_muzzleInterval", _muzzleInterval);
    f("_shotSound", _shotSound);
}

void MachineWeaponController::fields(Fields& f) {
    // The base call keeps the common weapon settings; without it only the rotating object would be
    // listed.
    WeaponController::fields(f);
    f("_rotateObject", _rotateObject);
}

void WeaponController::onAwake() {
    _collider = getComponent<Collider>();
}

void WeaponController::onEnable() {
    addListener(Events::ON_GAME_STATE_CHANGED, &WeaponController::onGameStateChanged);
    // Arrival stops the firing through canFire, and keeps a later game over from being counted as
    // a loss in onGameStateChanged.
    addListener(Events::ON_ARRIVE_ENDGAME_WEAPON, [this] { _isArriveEndGame = true; });
}

void WeaponController::onStart() {
    for (const auto& child : object().children()) child->setLocalPosition(child->localPosition() + _localChildsOffset);
    _spawnPoint->setLocalPosition(_spawnPoint->localPosition() - _localSpawnPointOffset);
    // Moving the muzzle up one level takes it out of the recoil rotation. The offsets above are
    // applied first, while it still has its old parent.
    _spawnPoint->setParent(_spawnPoint->parent()->parent());
    _isStart = true;
    putOnGlove();
    ObjectCreator::create_MuzzleParticle(this, [this](Handle<ParticleSystem> flash) {
        _muzzleVFX = flash;
        flash->object().setParent(_spawnPoint, false);
        flash->object().setLocalPosition({});
    });
}

// The muzzle no longer hangs below the weapon, so it would outlive the weapon if it were not
// destroyed here.
void WeaponController::onDestroy() {
    if (_spawnPoint) _spawnPoint->destroy();
}

void WeaponController::putOnGlove() {
    // The middle weapon shows no hand at all, so its glove object is removed instead of being
    // given a side.
    if (_isMiddleHand) return removeHand();
    if (const auto glove = getComponentInChildren<GloveController>())
        glove->setGloveType(_isLeftHand ? GloveType::Left : GloveType::Right);
}

void WeaponController::removeHand() {
    if (const auto glove = getComponentInChildren<GloveController>()) glove->object().destroy();
}

void WeaponController::setAsLeftHand() {
    dropCollider();
    _isLeftHand = true;
}

void WeaponController::setAsMiddleHand() {
    dropCollider();
    _isMiddleHand = true;
}

void WeaponController::dropCollider() {
    if (_collider) _collider->destroyComponentImmediately();
}

void WeaponController::updateLocalPosition(Vec3 localPosition) {
    const Vec3 before = object().position();
    object().setLocalPosition(localPosition);
    // Once detached, the muzzle does not follow its weapon, so it is moved by the same world
    // distance. Before onStart it is still carried along, and moving it here would count the step
    // twice.
    if (_isStart) _spawnPoint->translate(object().position() - before);
}

bool WeaponController::canFire() const {
    return _weaponSO && !_isGameOver && !_isArriveEndGame && !GameManager::isPause && GameManager::isRunning();
}

void WeaponController::onFixedUpdate() {
    if (!canFire()) return;
    _currentFireTime += Time::fixedDelta;
    // At most one shot leaves per fixed step. The interval is subtracted rather than the timer
    // cleared, so that the average rate holds: at an interval of 0.25, a timer of 0.26 leaves 0.01
    // for the next shot.
    if (_currentFireTime >= InstantData::fireRate()) {
        generateBullet();
        fireMuzzle();
        recoil();
        _currentFireTime -= InstantData::fireRate();
    }
    // Clears the yaw on each step that may fire, while the pitch from the recoil is kept.
    const Vec3 angles = object().localEulerAngles();
    object().setLocalEulerAngles({angles.x, 0, angles.z});
}

void WeaponController::generateBullet() {
    internalGenerateBullet(0);
    // Tests whether an angle is set, not whether it is zero. With 10 set, bullets leave at 0, -10
    // and 10 degrees.
    if (!_spreadShotAngle) return;
    internalGenerateBullet(-*_spreadShotAngle);
    internalGenerateBullet(*_spreadShotAngle);
}

void WeaponController::internalGenerateBullet(float angle) {
    Vec3 position = _spawnPoint->position();
    if (InstantData::fireRate() < twinBarrelInterval) {
        // The count flips between 1 and 0, so the first bullet leaves at -0.2 and the next at 0.2
        // along the muzzle's right axis. It flips per bullet, not per shot: a spread shot uses 1,
        // 0, 1 and the following one 0, 1, 0.
        _fireCount = (_fireCount + 1) % 2;
        position += _spawnPoint->right() * (_fireCount == 1 ? -barrelOffset : barrelOffset);
    }
    const auto bullet = BulletFactory::bring(_weaponSO->bulletType);
    // The spread turns about the muzzle's own up axis, because the angle is multiplied on the
    // right.
    bullet->updateData(object(), position, _spawnPoint->rotation() * angleAxis(angle, Axis::up));
    bullet->setBulletData(InventoryManager::firePower(_playerController->playerWeaponYear()), InstantData::fireRange(),
                          _weaponSO);
}

void WeaponController::fireMuzzle() {
    // Shots that come faster than the interval share one flash and one sound. Without a muzzle
    // effect there is no sound either.
    if (!_muzzleVFX || Time::now() - _lastMuzzleTime <= _muzzleInterval) return;
    _lastMuzzleTime = Time::now();
    _muzzleVFX->play();
    AudioManager::instance()->play(_shotSound, false);
}

void WeaponController::recoil() {
    if (Time::now() - _hapticElapsedTime >= _hapticInterval) {
        _hapticElapsedTime = Time::now();
        HapticManager::Feedback(HapticFeedbackType::FeedbackLight);
    }
    // The previous kick is finished first, so that quick shots do not add up their rotations.
    _recoilTweener.completeAndKill();
    // Two yoyo loops of half the time make one kick: with the defaults, 0.05 s to -5 degrees and
    // 0.05 s back. The rest pose is no rotation, which the completion sets exactly.
    _recoilTweener = tweenLocalRotate(object(), euler(_recoilAngle, 0, 0), _recoilTime * 0.5f)
                         .loops(2, LoopType::Yoyo)
                         .onComplete([this] { object().setLocalRotation({}); });
}

void WeaponController::startAutoAiming(float targetDetectRadius, LayerMask targetLayers, Vec3 detectionAreaOffset,
                                       Handle<SceneObject> crosshairUI) {
    _autoAim = AutoAim{targetDetectRadius, targetLayers, detectionAreaOffset, crosshairUI};
    _autoAim->showCrosshair(true);
}

void WeaponController::stopAutoAiming() {
    // The crosshair is hidden before the reset, which discards the handle to it.
    if (_autoAim) _autoAim->showCrosshair(false);
    _autoAim.reset();
    // onUpdate turns the parent, so the last aim would remain on the player without this.
    if (const auto player = object().parent()) player->setRotation({});
}

void WeaponController::onUpdate() {
    // An end-game weapon leaves the aiming to the other hand.
    if (!_autoAim || object().name().find("EndGameWeapon") != std::string::npos) return;
    // A weapon without a parent turns itself.
    SceneObject& player = object().parent() ? *object().parent() : object();
    player.setRotation(lookRotation(_autoAim->autoAimToTargets(player.position())));
}

void WeaponController::onGameStateChanged(GameState state) {
    if (state != GameState::GameOver) return;
    // Once set, the flag stays up and also blocks canFire. It needs a game over that directly
    // follows EndGame_Default, before the end-game weapon was reached.
    _isGameOver |= !_isArriveEndGame && GameManager::PrevGameState() == GameState::EndGame_Default;
    // Calendar levels are judged by their objective alone, other levels by the flag above.
    const bool lost =
        LevelManager::isCalendarLevel() ? !ObjectiveCheckPointCenter::instance()->IsObjectiveCompleted() : _isGameOver;
    if (!lost) return;
    bounceBack();
    onFailActing();
}

void WeaponController::bounceBack() {
    tweenMoveZ(object(), object().position().z - 3, 0.3f);
}

void WeaponController::onFailActing() {
    if (_isEndGameTargetWeapon) return;
    // The left weapon rolls to 90 degrees and slides 1.5 outwards, the right one rolls to -90 and
    // slides 0.5 the other way.
    tweenLocalRotate(object(), Vec3(0, 0, _isLeftHand ? 90 : -90), 0.3f).ease(Ease::OutBack).delay(0.2f);
    tweenMoveX(object(), object().position().x + (_isLeftHand ? -1.5f : 0.5f), 0.3f);
}

void WeaponController::prepareTheRePlay() {
    tweenLocalRotate(object(), Vec3(), 0.3f).ease(Ease::OutBack).delay(0.2f);
    // Takes back the sideways shift of onFailActing with opposite signs: 1.5 for the left weapon,
    // -0.5 for the right.
    tweenLocalMoveX(object(), object().localPosition().x + (_isLeftHand ? 1.5f : -0.5f), 0.3f);
}

void WeaponController::bounceUp() {
    // Four yoyo loops are two trips there and back, so the weapon ends where it began.
    tweenLocalJump(object(), {_isLeftHand ? -1 : 1, 2, 0}, 1, 1, 0.5f).loops(4, LoopType::Yoyo);
}

} // namespace ys
