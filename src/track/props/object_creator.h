#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"

namespace ys {

// Placeholder: makes only the muzzle flash.
class ObjectCreator {
public:
    static void create_MuzzleParticle(const Object* /*owner*/,
                                      const std::function<void(Handle<ParticleSystem>)>& created) {
        created(instantiate(Template<ParticleSystem>("effects/muzzle_flash")));
    }
};

} // namespace ys
