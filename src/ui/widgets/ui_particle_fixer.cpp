/*
 * Restarts a particle system from empty, switches its canvas graphic off and on if there is one,
 * and plays the system again later.
 */
#include "ui/widgets/ui_particle_fixer.h"

#include "engine/content/registry.h"
#include "engine/particles/canvas_particles.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"

namespace ys {

REGISTER(UIParticleFixer);

void UIParticleFixer::onStart() {
    const auto particle = getComponent<ParticleSystem>();
    particle->stop();
    particle->clear();
    particle->play();
    if (const auto graphic = getComponent<CanvasParticles>()) {
        graphic->setEnabled(false);
        graphic->setEnabled(true);
    }
    // Both delays count from now, so the replays come 0.2 seconds apart.
    for (const float delay : {0.5f, 0.7f}) delayedCall(particle, delay, [particle] { particle->play(); });
}

} // namespace ys
