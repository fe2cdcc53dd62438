#pragma once

#include "engine/scene/component.h"

namespace ys {

class MeshRenderer;

/// How an enemy's looks answer hits and its death.
class BaseEnemyDeathEffect : public Component {
public:
    virtual void onDeath() {}
    virtual void onGetHit() {}
};

/// Greys a dead enemy.
class DeathEffect_Enemy : public BaseEnemyDeathEffect {
public:
    void fields(Fields& f) override;
    void onDeath() override { setStatus(false); }
    void setStatus(bool active);

private:
    Handle<MeshRenderer> _meshRenderer;
    std::vector<Color> _initMatColors; // one for each material
};

} // namespace ys
