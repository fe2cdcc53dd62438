/*
 * Tweens one named float of a material.
 */
#include "engine/tween/material_tweens.h"

#include "engine/render/material.h"

namespace ys {

Tween tweenMaterialFloat(TweenOwner owner, MaterialRef material, std::string property, float to, float seconds) {
    if (!material) return {};
    // Captures copies of the reference and the name, as the lambdas are used after this call
    // returns.
    const auto set = [=](float value) { material->setFloat(property, value); };
    return tweenProperty(
        owner, [=] { return material->getFloat(property); }, set, to, seconds);
}

} // namespace ys
