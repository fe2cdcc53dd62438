/*
 * Plays a particle effect shaped like a given mesh: play() hands the mesh and its scale to the
 * listed systems, then restarts the system on its own object.
 */
#include "ui/effects/building_prop_unlock.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "platform/log.h"

namespace ys {

REGISTER(BuildingPropUnlock);

void BuildingPropUnlock::fields(Fields& f) {
    f("_shapeMeshs", _shapeMeshs)("_rendererMesh", _rendererMesh);
}

void BuildingPropUnlock::play(const MeshRef& mesh, Vec3 propScale) {
    for (const auto& system : _shapeMeshs) {
        system->settings.shapeMesh = mesh;
        system->settings.shapeScale = propScale;
    }
    _rendererMesh->object().setLocalScale(propScale);
    // A mesh of two or more slots leaves the renderer's earlier model in place; the effect still
    // plays.
    if (mesh->slotCount() < 2)
        _rendererMesh->settings.model = mesh;
    else
        Log::info("[{}::play] has more then 1 submesh. Particle system only support 1 submesh!", object().name());

    const auto effect = getComponent<ParticleSystem>();
    // Clearing as well as stopping lets a repeated call start from nothing.
    effect->stop();
    effect->clear();
    effect->play();
}

} // namespace ys
