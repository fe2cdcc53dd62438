/*
 * Spawns a pooled particle effect at a given position and adds a sound and a vibration, with two
 * variants that differ just in the pool, sound and haptic they pass on.
 */
#include "meta/effects/explosions.h"

#include "engine/particles/particle_system.h"
#include "framework/audio/audio_player.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/pools/object_pooler.h"

namespace ys {

static void explode(std::string_view pool, Vec3 position, AudioFX sound, HapticFeedbackType haptic) {
    // When the pool returns nothing, the sound and the vibration still play.
    if (const auto effect = ObjectPooler::Spawn<ParticleSystem>(pool, position)) effect->play();
    AudioPlayer::PlaySFX(sound);
    HapticManager::Feedback(haptic);
}

void spawnNukeExplosion(Vec3 position) {
    explode("Particle/NukeExplosion", position, AudioFX::SettlementExplosionBig, HapticFeedbackType::FeedbackError);
}

void spawnNormalExplosion(Vec3 position) {
    explode("Particle/NormalExplosion", position, AudioFX::SettlementExplosionSmall, HapticFeedbackType::FeedbackRigid);
}

} // namespace ys
