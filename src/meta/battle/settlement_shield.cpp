/*
 * Puts domes up over a settlement and takes them down again. The controller keeps them in a list
 * in the order of creation: Create() adds at the back, HideLast() takes from the back, and the
 * list's length sets the size of the next dome.
 */
#include "meta/battle/settlement_shield.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/material_tweens.h"

namespace ys {

REGISTER(SettlementShield);
REGISTER(SettlementShieldController);

void SettlementShield::fields(Fields& f) {
    f("_explositonParticles", _explositonParticles)("_explosionDelay", _explosionDelay)("_renderer", _renderer);
}

void SettlementShield::onAwake() {
    delayedCall(this, _explosionDelay, [this] { _explositonParticles->play(); }).scaled();
}

// Switched off at the end, as a dissolved dome would still cost its pixels.
Tween SettlementShield::Hide(float duration) {
    return tweenMaterialFloat(this, _renderer->material(), "_Show", 0.5f, duration)
        .ease(Ease::InQuad)
        .onComplete([this] { object().setActive(false); });
}

void SettlementShieldController::fields(Fields& f) {
    f("_shieldPrefab", _shieldPrefab)("_firstShieldSize", _firstShieldSize);
    f("_shieldSizeIncrement", _shieldSizeIncrement);
}

Handle<SettlementShield> SettlementShieldController::Create() {
    const auto dome = instantiate(_shieldPrefab, &object());
    dome->object().setLocalPosition({});
    // count() is read before the dome joins the list: with a first size of 10 and an increment of
    // 2, the domes get 10, 12 and 14.
    dome->object().setLocalScale(_firstShieldSize + float(count()) * _shieldSizeIncrement);
    return _shields.emplace_back(dome);
}

Tween SettlementShieldController::HideLast(float duration) {
    if (_shields.empty()) return {};
    const auto dome = _shields.back();
    // Leaves the list before the fade, so count() drops at once and another call takes the next
    // dome.
    _shields.pop_back();
    return dome->Hide(duration);
}

void SettlementShieldController::Clear() {
    for (const auto& dome : std::exchange(_shields, {})) dome->object().destroy();
}

} // namespace ys
