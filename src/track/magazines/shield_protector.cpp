/*
 * Puts a breakable shield round a magazine and wears it down. Trigger contacts, solid collisions
 * and shootable damage all end in takeDamage, which lowers the field's own health, reports the
 * remaining share to the emitter and, once nothing is left, closes the field and tells the emitter
 * that it is finished. The emitter supplies the full health and the hit sound, while the running
 * total is kept in the field.
 */
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_player.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "track/effects/control_particles_spawner.h"
#include "track/effects/force_field_controller.h"
#include "track/magazines/magazine_protector_controller.h"
#include "track/props/hits.h"

namespace ys {

/// The emitter of a force field round a magazine. The field's ShieldController counts the hits for it.
class ShieldProtector : public MagazineProtectorController {
    float getHealth() const override {
        return float(RemoteService::getInt(RemoteKeys::magazine_protected_shield_health_integer, 20));
    }

    // The breaking hit sounds as well, since its share is zero or below; a report of full health
    // stays silent.
    void onProgress(float percent) override {
        if (percent < 1) AudioPlayer::PlaySFX(AudioFX::ShieldHit);
    }
};

/// The force field of a ShieldProtector. Its health does not grow with the level.
class ShieldController : public Behaviour, public IShootableItem {
public:
    void fields(Fields& f) override {
        f("_disappearDuration", _disappearDuration)("_hitThreshold", _hitThreshold)("_bulletTag", _bulletTag);
        f("_shieldProtector", _shieldProtector);
    }

    void onShootItem(float value, AttackType) override { takeDamage(value); }

private:
    void onAwake() override {
        _forceFieldController = getComponent<ForceFieldController>();
        // The default 0.5 s gives a speed of 2. The same duration is passed to destroyWith when
        // the shield breaks, so the closing and the removal are tuned by one value.
        _forceFieldController->openSpeed = 1 / _disappearDuration;
        _controlParticleSpawner = getComponentInChildren<ControlParticlesSpawner>();
        _controlParticleSpawner->bulletTag = _bulletTag;
        _controlParticleSpawner->setThreshold(_hitThreshold);
    }

    void onEnable() override {
        addListener(Events::ON_TRIGGER_ENTER, &ShieldController::onFieldEntered);
        addListener(Events::ON_COLLISION_ENTER, &ShieldController::onFieldStruck);
    }
    void onDisable() override { removeAllListeners(); }

    void onStart() override {
        // Not earlier: the magazine sets a custom health after the shield has woken.
        _currentHealth = _shieldProtector->health();
        _forceFieldController->setProgressAnimation(1);
        _forceFieldController->initialize();
    }

    void onFieldEntered(Handle<Collider> other) {
        // A weapon is reported but costs no health by itself: checkHit goes on only with objects
        // tagged as bullets.
        if (other->hasTag(Tags::Weapon)) _shieldProtector->onWeaponCollision();
        checkHit(*other);
    }
    void onFieldStruck(const Collision& collision) { checkHit(*collision.collider); }

    void checkHit(const Collider& other) {
        if (!other.hasTag(Tags::Bullet)) return;
        // Comes before the checks in takeDamage, so a bullet is also consumed by a field that is
        // broken but not yet gone.
        consumeBullet(other);
        takeDamage(1);
    }

    void takeDamage(float damage) {
        if (_isBroken || !_shieldProtector) return;
        _currentHealth -= damage;
        // The share is not clamped. With 20 health, a hit of 1 reports 0.95, and a first hit of 25
        // reports -0.25.
        _shieldProtector->onUpdateProgress(_currentHealth / _shieldProtector->health());
        if (_currentHealth > 0) return;
        // Set before the emitter hears of the end, so further damage during the closing can
        // neither lower the health nor complete the shield twice.
        _isBroken = true;
        _forceFieldController->setProgress(0);
        _controlParticleSpawner->disableCollider();
        _forceFieldController->destroyWith(_disappearDuration);
        _shieldProtector->onCompleted();
    }

    float _disappearDuration = 0.5f; // seconds
    float _hitThreshold = 0.3f;      // seconds between two hit effects
    std::string _bulletTag = "Bullet";
    Handle<ShieldProtector> _shieldProtector;

    Handle<ForceFieldController> _forceFieldController;
    Handle<ControlParticlesSpawner> _controlParticleSpawner;
    float _currentHealth = 0;
    bool _isBroken = false;
};

REGISTER(ShieldProtector);
REGISTER(ShieldController);

} // namespace ys
