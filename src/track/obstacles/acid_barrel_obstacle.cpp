/*
 * Wears a barrel down under fire and, when its value runs out, damages the shootable things around
 * it. Bullet hits and onShootItem both lead to loseValue, which updates the fill image and sets
 * off the explosion; both check _isDead first, so it happens once. The blast carries the Acid
 * attack type, which onShootItem ignores, so barrels do not set each other off.
 */
#include "track/obstacles/acid_barrel_obstacle.h"

#include "engine/animation/timeline_player.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "run/bullets/bullet.h"

namespace ys {

REGISTER(AcidBarrelObstacle);

void AcidBarrelObstacle::fields(Fields& f) {
    BaseProp::fields(f);
    f("_barrel", _barrel)("_hitParticlePoint", _hitParticlePoint)("_hitVFXParticle", _hitVFXParticle);
    f("_explosionRange", _explosionRange)("_damageToAround", _damageToAround)("_explosionDirector", _explosionDirector);
    f("_maxValue", _maxValue)("_filledImage", _filledImage);
}

void AcidBarrelObstacle::onStart() {
    BaseProp::onStart();
    _currentValue = float(_maxValue);
    _filledImage->setFillAmount(1);
}

void AcidBarrelObstacle::OnBulletHit(Collider& /*collider*/, Bullet& bullet) {
    // Comes before the check for a dead barrel, so the bullet learns of its hit either way.
    bullet.onHit();
    if (_isDead) return;
    instantiate(_hitVFXParticle, _hitParticlePoint->position(), _hitVFXParticle->localRotation());
    // Swells by 5% and returns, 0.05 s each way. A second tween started midway would take the
    // swollen scale as its base, and the barrel would grow under rapid fire.
    if (!isTweening(_barrel)) tweenScale(*_barrel, _barrel->localScale() * 1.05f, 0.05f).loops(2, LoopType::Yoyo);
    AudioPlayer::PlaySFX(AudioFX::WallDoorHit);
    loseValue(1);
}

void AcidBarrelObstacle::onShootItem(float value, AttackType attackType) {
    if (!_isDead && attackType != AttackType::Acid) loseValue(value);
}

void AcidBarrelObstacle::loseValue(float amount) {
    _currentValue = std::max(_currentValue - amount, 0.f);
    // With a _maxValue of 50, a remaining 40 fills 0.8 of the image.
    _filledImage->setFillAmount(inverseLerp(0, float(_maxValue), _currentValue));
    if (_currentValue <= 0) explode();
}

void AcidBarrelObstacle::explode() {
    // Set before the blast is dealt out, so damage that comes back to this barrel meanwhile is
    // ignored.
    _isDead = true;
    getComponent<Collider>()->setEnabled(false);
    _explosionDirector->play();
    delayedCall(this, 0.5f, [] { AudioPlayer::PlaySFX(AudioFX::AcidBurn); });

    for (const auto& item : findObjects<IShootableItem>(Search::All)) {
        if (!item || item == this) continue;
        const Vec3 away = item.as<Component>()->object().position() - object().position();
        // Height does not count and the edge is included: an item 3 across and 4 along is at
        // exactly 5, within the default range.
        if (std::hypot(away.x, away.z) <= _explosionRange)
            safely([&] { item->onShootItem(_damageToAround, AttackType::Acid); });
    }
}

void AcidBarrelObstacle::explosionSoundFX() {
    AudioPlayer::PlaySFX(AudioFX::AcidExplosion);
}

void AcidBarrelObstacle::onAnimationEvent(std::string_view name) {
    if (name == "explosion") explosionSoundFX();
}

} // namespace ys
