/*
 * Plays hit reactions that drop calls coming too soon after the last accepted one.
 */
#include "track/props/hit_commands.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace ys {

namespace {

void setFlash(MeshRenderer& renderer, float amount) {
    for (const auto& material : renderer.materials()) material->setFloat("_HitLerp", amount);
}

} // namespace

TargetHitCommand::TargetHitCommand(std::vector<Handle<MeshRenderer>> renderers, float hitInterval, float hitDuration)
    : _renderers(std::move(renderers)), _hitInterval(hitInterval), _hitDuration(hitDuration) {}

void TargetHitCommand::Execute() {
    if (Time::unscaledNow() < _busyUntil) return;
    // With a flash of 0.1 and a rest of 0.2, calls are ignored for 0.3 seconds, so a new flash
    // cannot be cut short by the reset of the one before.
    _busyUntil = Time::unscaledNow() + _hitDuration + _hitInterval;
    for (const auto& renderer : _renderers) {
        if (!renderer) continue;
        setFlash(*renderer, 1);
        delayedCall(renderer, _hitDuration, [renderer] { setFlash(*renderer, 0); });
    }
}

void GuardHitTriggerCommand::Execute() {
    // Rapid fire triggers at most one flinch in 0.15 seconds of game time.
    if (Time::now() - _lastExecuteTime < 0.15f) return;
    _lastExecuteTime = Time::now();
    if (_animator) _animator->setTrigger("Hit");
}

} // namespace ys
