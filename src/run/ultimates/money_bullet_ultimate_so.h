#pragma once

#include "engine/render/material.h"
#include "run/ultimates/base_ultimate_so.h"

namespace ys {

// Placeholder: has no levels and no effect.
class MoneyBulletUltimateSO : public BaseUltimateSO {
public:
    float money() const { return 0; }

    MaterialRef goldMaterial;
};

} // namespace ys
