/*
 * Drives the shield's material from two values, how much of the shell is shown and how bright the
 * last hit is. Opening raises the shown share from 0 up to the current ratio; once initialized, a
 * lower requested ratio pulls it down again. Both go through the same curve before they reach the
 * shader.
 */
#include "track/effects/force_field_controller.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "track/effects/control_particles_spawner.h"

namespace ys {

REGISTER(ForceFieldController);

void ForceFieldController::fields(Fields& f) {
    f("openSpeed", openSpeed)("openCurve", openCurve)("openAutoAnimation", openAutoAnimation)("affectorCount",
                                                                                              affectorCount);
}

void ForceFieldController::onAwake() {
    _renderer = getComponent<MeshRenderer>();
    if (const auto spawner = getComponent<ControlParticlesSpawner>()) _controlParticles = spawner->cps;
    if (_controlParticles) _controlParticles->settings.maxParticles = affectorCount;
}

void ForceFieldController::onEnable() {
    openCloseProgress = -1;
    openCloseValue = 0;
    _ratio = _currentRatio = 1;
}

void ForceFieldController::setProgressAnimation(float progress) {
    // Written to the shader's value directly, without the curve. A value of 1 also ends the
    // automatic opening, which runs only below 1.
    openCloseProgress = openCloseValue = progress;
}

void ForceFieldController::destroyWith(float delay) {
    _destroyDelay.kill();
    _destroyDelay = delayedCall(this, delay, [this] { destroy(); });
}

void ForceFieldController::onUpdate() {
    const float step = openSpeed * Time::delta();
    if (openAutoAnimation && openCloseValue < 1) showShare(std::min(openCloseValue += step, _currentRatio));
    if (_initialized && _currentRatio > _ratio) showShare(_currentRatio -= step);
    const auto material = _renderer->material();
    material->setFloat("_Progress", openCloseProgress);
    material->setFloat("_HitLerp", hitFlash());
}

void ForceFieldController::showShare(float share) {
    // Stretches 0 to 1 onto the shader's range: with the linear curve, a share of 0 gives -0.8,
    // 0.5 gives 0.1 and 1 gives 1.
    openCloseProgress = clamp01(openCurve.evaluate(share)) * 1.8f - 0.8f;
}

float ForceFieldController::hitFlash() const {
    if (!_controlParticles || _controlParticles->particleCount() == 0) return 0;
    // Follows the fading of the last listed mark: an alpha of 0.5 gives 0.2.
    return 0.4f * _controlParticles->particles().back().color.a;
}

} // namespace ys
