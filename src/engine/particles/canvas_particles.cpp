/*
 * Turns each particle's world corners into the object's own units and hands them to the painter as
 * tinted sprites.
 */
#include "engine/particles/canvas_particles.h"

#include "engine/canvas/graphic_painter.h"
#include "engine/content/registry.h"
#include "engine/particles/particle_system.h"

namespace ys {

REGISTER(CanvasParticles);

void CanvasParticles::paint(GraphicPainter& painter) const {
    const Vec3 scale = object().worldScale();
    // A scale of zero would be divided by below.
    if (scale.x == 0 || scale.y == 0) return;
    const Quat unturn = glm::conjugate(object().rotation());
    const Vec3 origin = object().position();

    for (const auto& system : getComponentsInChildren<ParticleSystem>()) {
        // With one CanvasParticles nested in another, a system belongs to the one its own lookup
        // finds, so it is not painted twice.
        if (system->getComponentInParent<CanvasParticles>().get() != this) continue;
        for (const ParticleState& particle : system->particles()) {
            std::array<Vec2, 4> corners;
            std::ranges::transform(particleCorners(system->settings, particle, {}), corners.begin(),
                                   [&](Vec3 corner) { return Vec2(unturn * (corner - origin)) / Vec2(scale); });
            painter.sprite(system->settings.sprite, corners, particle.color * color());
        }
    }
}

} // namespace ys
