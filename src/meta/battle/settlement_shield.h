#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace ys {

class MeshRenderer;
class ParticleSystem;

/// One dome over a settlement. Its material is whole at "_Show" 1 and has dissolved at 0.5.
class SettlementShield : public Component {
public:
    void fields(Fields& f) override;
    Tween Hide(float duration);

private:
    void onAwake() override;

    Handle<ParticleSystem> _explositonParticles;
    float _explosionDelay = 0; // seconds after waking
    Handle<MeshRenderer> _renderer;
};

/// A settlement's domes, each enclosing the ones before.
class SettlementShieldController : public Component {
public:
    void fields(Fields& f) override;

    Handle<SettlementShield> Create();
    /// Gives the fade; none when no dome is up.
    Tween HideLast(float duration);
    void Clear();
    int count() const { return int(_shields.size()); }

private:
    Template<SettlementShield> _shieldPrefab;
    float _firstShieldSize = 1;
    float _shieldSizeIncrement = 0;
    std::vector<Handle<SettlementShield>> _shields;
};

} // namespace ys
