/*
 * Takes a thief from waiting through running to dead. run() shows the health and starts the
 * animation, bullets then wear the health down, and die() lets go of the carried object and raises
 * onDead.
 */
#include "track/mobility/thief.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_player.h"
#include "framework/events/events.h"
#include "framework/events/tags.h"
#include "run/ultimates/ultimate_manager.h"

namespace ys {

REGISTER(Thief);

void Thief::fields(Fields& f) {
    f("health", health)("_animator", _animator)("_healthText", _healthText)("_healthBG", _healthBG);
}

void Thief::onEnable() {
    addListener(Events::ON_SLOW_MOTION_STATUS_CHANGED, &Thief::onSlowMotionChanged);
}

void Thief::onStart() {
    _healthBG->setActive(false);
    _initAnimSpeed = _animator->speed;
}

void Thief::run() {
    _healthText->setText(toText(health));
    _healthBG->setActive(true);
    _animator->setBool("Run", true);
    // Bullets cost no health during these first 0.6 s, because onTriggerEnter waits for isRun.
    delayedCall(this, 0.6f, [this] { isRun = true; });
}

void Thief::onTriggerEnter(Collider& other) {
    if (!isRun || isDead || !other.hasTag(Tags::Bullet)) return;
    // Lowered before it is shown: a health of 3 reads 2, 1, 0, and the third hit kills.
    _healthText->setText(toText(--health));
    _animator->setTrigger("Hit");
    AudioPlayer::PlaySFX(AudioFX::WallHit);
    if (health <= 0) die();
}

void Thief::die() {
    // Has to be set before onDead, whose listener in MobilityData counts the dead by this flag.
    isDead = true;
    getComponent<Collider>()->destroyComponent();
    _healthBG->setActive(false);
    _animator->setBool("Dead", true);
    // Moves the body up to the carried object's own parent, so it no longer follows that object.
    if (const auto carried = object().parent()) object().setParent(carried->parent());
    onDead();
}

void Thief::onSlowMotionChanged(bool isSlow) {
    // Starts from the speed saved in onStart, so repeated changes do not multiply up.
    _animator->speed = _initAnimSpeed * (isSlow ? UltimateManager::globalSpeedFactor : 1);
}

} // namespace ys
