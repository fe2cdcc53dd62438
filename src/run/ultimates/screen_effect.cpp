/*
 * Shows an ultimate's material by putting it on the neighbouring MeshRenderer before switching
 * that renderer on, and hides it by switching the renderer off.
 */
#include "run/ultimates/screen_effect.h"

#include "engine/content/registry.h"
#include "engine/render/mesh_renderer.h"

namespace ys {

REGISTER(ScreenEffect);

void ScreenEffect::activate(const MaterialRef& material) {
    const auto renderer = getComponent<MeshRenderer>();
    renderer->setMaterial(material);
    renderer->setEnabled(true);
}

void ScreenEffect::deactivate() {
    getComponent<MeshRenderer>()->setEnabled(false);
}

} // namespace ys
