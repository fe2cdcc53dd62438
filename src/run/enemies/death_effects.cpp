/*
 * Recolours an enemy's materials: grey on death, their listed colours when set active.
 */
#include "run/enemies/death_effects.h"

#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"

namespace ys {

REGISTER(BaseEnemyDeathEffect);
REGISTER(DeathEffect_Enemy);

void DeathEffect_Enemy::fields(Fields& f) {
    f("_meshRenderer", _meshRenderer)("_initMatColors", _initMatColors);
}

void DeathEffect_Enemy::setStatus(bool active) {
    const auto materials = _meshRenderer->materials();
    // Greying needs no list; restoring throws if there are fewer colours than materials.
    for (std::size_t i = 0; i < materials.size(); ++i)
        materials[i]->color = active ? _initMatColors.at(i) : Color{0.5f, 0.5f, 0.5f, 1};
}

} // namespace ys
