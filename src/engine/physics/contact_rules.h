#pragma once

#include "engine/physics/volume.h"
#include "engine/scene/layer.h"

#include <array>

namespace ys {

/// Which colliders may meet: the layer matrix of assets/settings/physics.json, and the pairs that the game has excused.
class ContactRules {
public:
    ContactRules();

    Vec3 gravity() const { return _gravity; }
    bool layersMeet(int a, int b) const { return !_ignoredLayers[a].contains(b); }
    bool mayMeet(const Volume& a, const Volume& b) const;
    void setIgnored(Collider& a, Collider& b, bool ignored);

private:
    Vec3 _gravity;
    std::array<LayerMask, 32> _ignoredLayers;
};

} // namespace ys
