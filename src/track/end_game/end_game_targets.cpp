/*
 * Two targets that bullets wear down and that end the run when the runner meets them still
 * standing. Each holds its remaining strength and its place in the order, shows the strength as a
 * number and reports that place plus one as a score once beaten. The wall then drops its money and
 * goes at once, while the chest pays first and plays its opening before it goes. A broken flag in
 * each keeps later hits from counting again.
 */
#include "track/end_game/end_game_targets.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/events/tags.h"
#include "framework/pools/object_pooler.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "progress/inventory/inventory_manager.h"
#include "run/bullets/bullet.h"
#include "run/levels/level_manager.h"
#include "services/publisher/marlune.h"
#include "track/end_game/finish_line.h"
#include "track/pickups/block_money.h"
#include "track/props/object_creator.h"

namespace ys {

REGISTER(EndGameWall);
REGISTER(CurrencyChestObject);

void EndGameWall::fields(Fields& f) {
    f("_numberText", _numberText)("_moneyObject", _moneyObject)("_particleScaleFactor", _particleScaleFactor);
    f("_rubbleTemplate", _rubbleTemplate);
}

void EndGameWall::setTheNumber(int orderIndex, float value) {
    _number = value;
    _orderIndex = orderIndex;
    // Rounded up, so that a standing wall never reads 0: 10 less 3.5 leaves 6.5 and shows 7, and
    // 0.3 still shows 1.
    if (_numberText) _numberText->setText(toText(ceilToInt(value)));
}

void EndGameWall::onTriggerEnter(Collider& other) {
    if (_isBroken) return;
    if (other.hasTag(Tags::Weapon)) return crashInEndGame();
    if (const auto bullet = bulletOf(other)) tookDamage(bullet->onHit());
}

void EndGameWall::tookDamage(float damage) {
    // Damage also arrives through onShootItem, which does not pass the check in the trigger.
    if (_isBroken) return;
    setTheNumber(_orderIndex, _number - damage);
    if (_number <= 0) return collapse();
    AudioPlayer::PlaySFX(AudioFX::WallHit);
    _scaleTweener.kill();
    // A hit during the swelling starts from a scale that is already raised, and the way back would
    // end there. Setting the first scale on completion keeps quick hits from leaving the wall
    // larger.
    _scaleTweener = tweenScale(object(), _initScale * 1.1f, 0.1f).loops(2, LoopType::Yoyo).onComplete([this] {
        object().setLocalScale(_initScale);
    });
}

void EndGameWall::collapse() {
    _isBroken = true;
    const Vec3 here = object().position();
    ObjectCreator::create_SmokeDust(here + Axis::up * 0.5f, _particleScaleFactor, true,
                                    [](Handle<ParticleSystem> dust) {
                                        // Shared by all walls, so that only the newest cloud of
                                        // dust remains: each new one takes the place of the last
                                        // and destroys it.
                                        static Handle<ParticleSystem> lastDust;
                                        if (const auto previous = std::exchange(lastDust, dust))
                                            previous->object().destroy();
                                    });
    if (_rubbleTemplate) instantiate(_rubbleTemplate, here + Axis::up);
    AudioPlayer::PlaySFX(AudioFX::WallDoorDestroy);
    InventoryManager::updateBestScoreIndex(_orderIndex + 1);
    object().setLocalScale(_initScale); // or the money would keep the swelling of the last hit
    if (_moneyObject) _moneyObject->fallDown(here);
    object().destroy();
}

void CurrencyChestObject::fields(Fields& f) {
    BaseProp::fields(f);
    f("_maxHealth", _maxHealth)("_metaCurrencyReward", _metaCurrencyReward)("_hitSpawnInterval", _hitSpawnInterval);
    f("_chestScaleDuration", _chestScaleDuration)("_chestOpenDuration", _chestOpenDuration);
    f("_chestOpenAnimation", _chestOpenAnimation)("_chestOpeningAngles", _chestOpeningAngles)("_cover", _cover);
    f("_healthNumber", _healthNumber)("_hitVFXLocation", _hitVFXLocation)("_explosionVFX", _explosionVFX);
    f("_passiveVFX", _passiveVFX);
}

void CurrencyChestObject::setMaxHealth(int orderIndex, float value) {
    _orderIndex = orderIndex;
    _maxHealth = _currentHealth = value;
    showHealth();
}

void CurrencyChestObject::showHealth() {
    _healthNumber->setText(toText(toInt(_currentHealth)));
}

void CurrencyChestObject::onStart() {
    BaseProp::onStart();
    // The remote value replaces the authored reward. By default it is 75, and 225 when tripled.
    _metaCurrencyReward = RemoteService::getInt(RemoteKeys::end_game_meta_currency_value_integer, 75);
    if (RemoteService::getBool(RemoteKeys::end_game_meta_currency_triple_boolean, false)) _metaCurrencyReward *= 3;
    // Repeats the stored order and health, so a value given before the start is kept, and a chest
    // that was given none begins with its authored health.
    setMaxHealth(_orderIndex, _maxHealth);
    _cover->setLocalEulerAngles({_chestOpeningAngles.x, 0, 0});
}

void CurrencyChestObject::onDisable() {
    BaseProp::onDisable();
    _tween.kill();
}

void CurrencyChestObject::OnBulletHit(Collider& collider, Bullet& bullet) {
    BaseProp::OnBulletHit(collider, bullet);
    if (_isDeath) return;
    // Stops at 0, so the number never turns negative: 3 left and a hit of 5 gives 0, which opens
    // the chest.
    _currentHealth = std::max(0.f, _currentHealth - bullet.HitPower());
    showHealth();
    spillCurrency();
    if (_currentHealth <= 0) return open();
    AudioPlayer::PlaySFX(AudioFX::CoinHit);
    // The swelling is measured from the current scale, so one started on top of another would
    // build up. Half the duration goes up and half back, 0.12 seconds in all by default.
    if (!_tween)
        _tween = tweenScale(object(), object().localScale() * 1.1f, _chestScaleDuration / 2).loops(2, LoopType::Yoyo);
}

void CurrencyChestObject::spillCurrency() {
    // Limits the effect only; hits that come sooner still take health.
    if (Time::now() - _elapsedTime < _hitSpawnInterval) return;
    _elapsedTime = Time::now();
    const auto spill = ObjectPooler::Spawn<ParticleSystem>("Particle/HitMetaCurrency", _hitVFXLocation->position(),
                                                           _hitVFXLocation->rotation());
    if (spill) spill->play();
}

void CurrencyChestObject::OnPlayerHit() {
    if (!_isDeath) crashInEndGame();
}

void CurrencyChestObject::open() {
    // Set before the rest, so that neither a bullet nor the runner can act on the chest while it
    // opens.
    _isDeath = true;
    _passiveVFX->stop();
    _passiveVFX->clear();
    InventoryManager::updateBestScoreIndex(_orderIndex + 1);
    _healthNumber->object().setActive(false);
    getComponent<Collider>()->destroyComponent();
    // Paid before the animation, so the reward does not depend on the sequence reaching its end.
    pay();
    // Detached, because the chest is destroyed at the end of the sequence and would take a child
    // with it. By default that is 0.8 seconds later: 0.3 for the lid and 0.5 for the shrinking.
    _explosionVFX->object().setParent(nullptr);
    _explosionVFX->play();
    sequence(this)
        .append(
            tweenLocalRotate(*_cover, Vec3(_chestOpeningAngles.y, 0, 0), _chestOpenDuration).ease(_chestOpenAnimation))
        .append(tweenScale(object(), 0.1f, 0.5f).ease(Ease::InBack))
        .onComplete([this] { object().destroy(); });
}

void CurrencyChestObject::pay() const {
    // Added before the report, so that the balance sent with it includes the reward: 100 and 75
    // are reported as 75 earned and 175 held.
    InventoryManager::addMetaCurrency(_metaCurrencyReward);
    AudioPlayer::PlaySFX(AudioFX::MetaCurrencyBoxCollect);
    // The level counter has moved on at the finish line.
    Marlune::Transaction("meta_currency", LevelManager::instance()->level() - 1, _metaCurrencyReward,
                         InventoryManager::getMetaCurrency(), "level_completed");
}

} // namespace ys
