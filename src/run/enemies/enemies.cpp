/*
 * Moves enemies along the road, takes their hits and plays out their death. bindData supplies
 * health and speed factor, onStart turns the factor into a speed, and startToRun sets the enemy
 * going. Bullets, touches by the player's weapon and other shootable hits all reach onGetValue,
 * which calls die once the health is used up. Subclasses choose the direction and what a touch
 * does.
 */
#include "run/enemies/enemies.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "run/bullets/bullet.h"
#include "run/enemies/death_effects.h"
#include "run/flow/game_manager.h"
#include "run/player/move_controller.h"
#include "run/ultimates/ultimate_manager.h"
#include "track/pickups/money_drops.h"

namespace ys {

REGISTER(HoardEnemyController);

void BaseEnemy::fields(Fields& f) {
    f("_numberText", _numberText)("_moneyTemplate", _moneyTemplate)("_deathEffect", _deathEffect);
}

void BaseEnemy::onAwake() {
    _animator = getComponent<Animator>();
    _hitTriggerCommand = std::make_unique<GuardHitTriggerCommand>(_animator);
}

void BaseEnemy::bindData(float health, float speedFactor) {
    _health = health;
    _speedFactor = speedFactor;
    _numberText->setText(toText(health));
    // An enemy that one point of damage kills shows no number.
    if (health <= 1) badge().setActive(false);
}

void BaseEnemy::onStart() {
    if (const auto mover = GameManager::moveController)
        _speed = mover->forwardSpeed() * UltimateManager::globalSpeedFactor * _speedFactor;
    // Covers both a missing mover and a product of zero, so that the enemy can still move.
    if (_speed == 0) _speed = 5;
    _animator->setFloat("offset", Random::value());
    // startToRun may have come before onStart; freezing the animation now would undo it.
    if (_running || _isDead) return;
    _animator->play("idle");
    _animator->speed = 0;
}

void BaseEnemy::startToRun() {
    if (_isDead) return;
    _running = true;
    _animator->speed = 1;
    _animator->play("running");
}

void BaseEnemy::onUpdate() {
    if (_running && !_isDead && !GameManager::isPause) object().translate(dirToMove() * (_speed * Time::delta()));
}

void BaseEnemy::onTriggerEnter(Collider& other) {
    if (_isDead) return;
    if (const auto bullet = bulletOf(other))
        OnBulletHit(*bullet, other);
    else if (other.hasTag(Tags::Weapon))
        OnPlayerHit();
}

void BaseEnemy::OnBulletHit(Bullet& bullet, Collider&) {
    onGetValue(bullet.onHit());
}

void BaseEnemy::onGetValue(float hitValue) {
    if (_isDead) return;
    _health -= hitValue;
    // Rounded up, so 0.4 left shows as 1 and a living enemy never reads 0.
    _numberText->setText(toText(ceilToInt(_health)));
    _hitTriggerCommand->Execute();
    AudioPlayer::PlaySFX(AudioFX::WallHit);
    if (_health <= 0)
        die();
    else if (_deathEffect)
        _deathEffect->onGetHit();
}

void BaseEnemy::die() {
    _isDead = true;
    badge().setActive(false);
    // Without its collider the body gets no more trigger hits while it sinks.
    getComponent<Collider>()->destroyComponent();
    // An enemy killed before it started still has its animation frozen at speed 0, and the death
    // would not play.
    _animator->speed = 1;
    _animator->setBool("death", true);
    const Vec3 here = object().position();
    // Lies for one second, then sinks 3 units in 3 seconds. The money uses the position read
    // before that.
    tweenMoveY(object(), here.y - 3, 3).delay(1);
    if (_deathEffect) _deathEffect->onDeath();
    liftMoney(_moneyTemplate, here)->fallDown(here);
}

SceneObject& BaseEnemy::badge() const {
    return *_numberText->object().parent()->parent();
}

void HoardEnemyController::bindData(float health, float speedFactor, StartRunType runType, float distanceToLineAction) {
    BaseEnemy::bindData(health, speedFactor);
    _runType = runType;
    _distanceToLineAction = distanceToLineAction;
}

void HoardEnemyController::onUpdate() {
    if (GameManager::gameState() != GameState::GamePlay || GameManager::isPause) return;
    const float ahead = object().position().z - GameManager::moveController->object().position().z;
    // With a distance of 20, a Line member starts once it is less than 20 units ahead of the
    // player. An All member waits for an outside call to startToRun.
    if (!_running && _runType == StartRunType::Line && ahead < _distanceToLineAction) startToRun();
    BaseEnemy::onUpdate();
}

void HoardEnemyController::OnPlayerHit() {
    onGetValue(1);
    // The year is charged even if the lost point has just killed the enemy.
    chargeYears(*this, 1);
}

} // namespace ys
