/*
 * Small helpers that props share to recognise and spend bullets, report a collision with the
 * runner, stay out of automatic aiming and clear away debris.
 */
#include "track/props/hits.h"

#include "engine/physics/collider.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/events/behaviour.h"
#include "framework/events/events.h"
#include "framework/events/tags.h"
#include "framework/haptics/haptic_manager.h"
#include "run/bullets/bullet.h"
#include "run/player/track_events.h"
#include "run/ultimates/ultimate_manager.h"

namespace ys {

Handle<Bullet> bulletOf(const Collider& collider) {
    return collider.hasTag(Tags::Bullet) ? collider.getComponent<Bullet>() : nullptr;
}

float consumeBullet(const Collider& collider) {
    const auto bullet = bulletOf(collider);
    return bullet ? bullet->onHit() : 0;
}

void chargeYears(const Behaviour& sender, int yearPenalty) {
    HapticManager::Feedback(HapticFeedbackType::FeedbackError);
    AudioPlayer::PlaySFX(AudioFX::ObstacleHit);
    sender.dispatchEvent(Events::ON_HIT_OBSTACLE, ObstacleInfo{yearPenalty});
}

void hideFromAutoAim(SceneObject& object) {
    // Without an ultimate manager there is nothing to register with, and the call does nothing.
    if (const auto manager = UltimateManager::instance()) manager->addAvoidTargetableObjects(object);
}

void discardDebris(SceneObject& piece, float seconds) {
    constexpr float shrinkSeconds = 0.25f;
    // The shrinking ends just as the piece is destroyed: for 2 seconds it starts at 1.75. Callers
    // should pass at least shrinkSeconds, or the delay turns negative.
    tweenScale(piece, 0.01f, shrinkSeconds).delay(seconds - shrinkSeconds).ease(Ease::InQuad);
    piece.destroy(seconds);
}

} // namespace ys
